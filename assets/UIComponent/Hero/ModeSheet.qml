import QtQuick
import Glimmercast
import Kit

// The game modes, each with its avatar.
UISelectPlayerIcon {
    id: picker

    property alias open: sheet.open

    signal dismissed

    anchors.fill: parent

    Sheet {
        id: sheet
        dark: true
        outsideName: "OnCloseSelectIcon"
        closeName: "OnCloseSelectIcon"
        spacing: 36
        onOutsideTapped: picker.dismissed()
        onCloseTapped: picker.dismissed()

        SheetTitle {
            bold: true
            textId: 11040
        }
        Grid {
            visible: !picker.info
            columns: 3

            Repeater {
                model: picker.selectArea

                Tappable {
                    objectName: "OnSelectIcon"
                    width: 347
                    height: 380
                    onTapped: picker.OnSelectIcon(entry.mode)

                    Avatar {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 10
                        size: 280
                        source: entry.icon
                        ring: entry.isCurrent ? Theme.gold : Theme.dusk
                    }
                    Line {
                        y: 296
                        width: parent.width
                        height: 64
                        text: entry.title
                        bold: true
                        align: Qt.AlignCenter
                        color: entry.isCurrent ? Theme.gold : Theme.white
                    }
                }
            }
        }
        Avatar {
            visible: picker.info
            anchors.horizontalCenter: parent.horizontalCenter
            size: 320
            source: picker.Chosen.icon
            ring: Theme.gold
        }
        Heading {
            visible: picker.info
            width: parent.width
            text: picker.Chosen.title
            color: Theme.white
        }
        Label {
            visible: picker.info
            x: 40
            width: parent.width - 80
            height: 165
            text: picker.Chosen.description
            align: Qt.AlignHCenter
            color: Theme.white
        }
        ButtonRow {
            visible: picker.info

            Button {
                objectName: "OnClickPrevious"
                width: parent.half
                textId: 11042
                color: Theme.lilac
                quiet: true
                onTapped: picker.OnClickPrevious()
            }
            Button {
                objectName: "OnConfirmIcon"
                width: parent.half
                textId: 11041
                onTapped: picker.OnConfirmIcon()
            }
        }
    }
}

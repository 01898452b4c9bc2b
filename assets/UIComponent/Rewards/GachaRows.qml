import QtQuick
import Glimmercast
import Kit

// The dialog of a gacha `list`: a row for each kind held.
Dialog {
    id: dialog

    required property var list
    property alias titleId: title.textId
    property alias noteId: note.textId

    dark: true
    boxWidth: 1035
    padding: 45
    spacing: Theme.gap
    outsideName: "OnPressBackButton"
    closeName: "Close"
    onOutsideTapped: list.OnPressBackButton()
    onCloseTapped: list.Close()

    Heading {
        id: title
        width: parent.width
        color: Theme.white
    }
    Label {
        id: note
        width: parent.width
        size: 40
        align: Qt.AlignHCenter
        color: Theme.lilac
    }
    Scroll {
        id: scroll

        readonly property real range: contentHeight - height

        width: parent.width
        height: Math.min(contentHeight, dialog.height - 720)

        Repeater {
            model: dialog.list.ComponentArea

            Panel {
                width: parent.width
                height: 290
                color: Theme.night

                Item {
                    x: 20
                    width: 250
                    height: parent.height

                    Rays {
                        width: 290
                    }
                    Picture {
                        anchors.centerIn: parent
                        width: 210
                        height: 210
                        source: entry.Icon
                    }
                }
                Line {
                    id: name
                    x: 290
                    y: 34
                    width: Math.min(implicitWidth, parent.width - x - amount.width - 50)
                    text: entry.Name
                    size: Theme.large
                    bold: true
                    color: Theme.white
                }
                Label {
                    id: amount
                    x: name.x + name.width + 20
                    anchors.verticalCenter: name.verticalCenter
                    text: entry.Amount
                    size: Theme.large
                    bold: true
                    color: Theme.gold
                }
                ButtonRow {
                    x: 290
                    y: 128
                    width: parent.width - x - 30

                    Button {
                        objectName: "OnClickOpenOne"
                        width: parent.half
                        textId: 15902
                        textSize: 42
                        onTapped: dialog.list.OnClickUseOne(entry.Id)
                    }
                    Button {
                        objectName: "OnClickOpenAll"
                        width: parent.half
                        textId: 15903
                        textSize: 42
                        color: Theme.gold
                        onTapped: dialog.list.OnClickUseAll(entry.Id)
                    }
                }
            }
        }
        Binding {
            target: dialog.list
            property: "scrollPosition"
            value: scroll.range > 0 ? 1 - scroll.contentY / scroll.range : 1
        }
        Connections {
            function onScrolled(position) {
                scroll.contentY = (1 - position) * scroll.range;
            }

            target: dialog.list
        }
    }
}

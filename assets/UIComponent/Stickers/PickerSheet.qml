import QtQuick
import Glimmercast
import Kit

HashtagPicker {
    id: picker

    readonly property bool empty: picker.Entries.count === 0

    anchors.fill: parent

    Sheet {
        open: picker.isSelectPanelShow
        outsideName: "CloseSelectHashtagPanel"
        onOutsideTapped: picker.CloseSelectHashtagPanel()

        Item {
            width: parent.width
            height: Math.max(title.height, 90)

            Heading {
                id: title
                x: 110
                width: parent.width - 220
                text: picker.SelectTitle
                size: Theme.large
            }
            Icon {
                visible: picker.empty
                anchors.horizontalCenter: parent.horizontalCenter
                y: 190
                name: "backpack"
                size: 260
                color: Theme.mist
            }
            IconButton {
                objectName: "CloseSelectHashtagPanel"
                x: parent.width - width
                y: -30
                icon: "close"
                color: Theme.muted
                onTapped: picker.CloseSelectHashtagPanel()
            }
        }
        Scroll {
            width: parent.width
            height: Math.min(contentHeight, 1100)
            spacing: 18

            Repeater {
                model: picker.Entries
                PickerRow {
                    objectName: entry.operation
                    width: parent.width
                    choice: entry
                    onTapped: picker.OnClick(entry.ID)
                }
            }
            Item {
                width: 100
                height: 88
            }
        }
    }
}

import QtQuick
import Glimmercast
import Kit

UIBlacksmithSelect {
    id: picker

    Tiles {
        anchors.fill: parent
        anchors.margins: 30
        anchors.bottomMargin: 180
        model: picker.objectList

        delegate: ItemCell {
            objectName: "OnClickSelectItem"
            width: GridView.view.cellWidth
            height: width
            size: GridView.view.cellWidth - 28
            item: entry.cell
            selected: entry.isMarked
            onTapped: picker.OnClickSelectItem(index)

            Chip {
                visible: entry.isWorn
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 72
                textId: 11029
                size: 30
                color: Theme.green
            }
            Rectangle {
                visible: entry.isMarked
                x: parent.width - 78
                y: 4
                width: 72
                height: 72
                radius: 36
                color: Theme.gold

                Icon {
                    anchors.centerIn: parent
                    name: "check"
                    size: 54
                    color: Theme.night
                }
            }
        }
    }
    EmptyNote {
        visible: picker.objectList.count === 0
        anchors.verticalCenterOffset: -120
        dark: true
        icon: "inventory_2"
        textId: 15404
    }
    Button {
        objectName: "OnClickConfirm"
        x: 30
        y: parent.height - 155
        width: parent.width - 60
        textId: 15403
        onTapped: picker.OnClickConfirm()
    }
}

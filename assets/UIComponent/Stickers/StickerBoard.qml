import QtQuick
import Glimmercast
import Kit

// Lies over a picture and holds its stickers. The bin appears at its foot.
StickerCanvas {
    id: board

    anchors.fill: parent
    trashCan: bin

    Item {
        id: bin
        visible: board.BinShown
        x: (parent.width - width) / 2
        y: parent.height - 330
        z: 1
        width: 240
        height: 240

        Rectangle {
            anchors.centerIn: parent
            width: 180
            height: 180
            radius: 90
            scale: board.isRemoveMode ? 1.35 : 1
            color: board.isRemoveMode ? Theme.red : Theme.shade
            border.color: Theme.white
            border.width: 6
            Icon {
                anchors.centerIn: parent
                name: "delete"
                size: 100
                color: Theme.white
            }
            Behavior on scale  {
                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
    }
}

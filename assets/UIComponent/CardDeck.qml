import QtQuick
import Glimmercast
import Kit
import "Deck"

UICardDeck {
    id: root

    // How far the picker has slid in; the board shrinks into the room above it.
    property real picking: isSelectUIShow ? 1 : 0

    dark: true

    Behavior on picking  {
        NumberAnimation {
            duration: Theme.slide
            easing.type: Easing.OutCubic
        }
    }

    Ground {
        dark: true

        Picture {
            anchors.fill: parent
            source: "Hero/Circuit.svg"
            fill: Picture.Crop
        }
        Tappable {
            objectName: "CloseSelectUI"
            visible: root.isSelectUIShow
            anchors.fill: parent
            pressedScale: 1
            onTapped: root.CloseSelectUI()
        }
        Header {
            id: header
            visible: opacity > 0
            opacity: 1 - root.picking
            dark: true
            textId: 10900

            Button {
                objectName: "OnClickGacha"
                visible: root.OpenGacha
                height: Theme.touch
                picture: "ItemIcon/Item_RunePack.svg"
                textId: 10902
                textSize: 42
                color: Theme.gold
                onTapped: root.OnClickGacha()
            }
        }
        Label {
            id: hint
            x: 90
            y: parent.height - height - 30
            width: parent.width - 180
            textId: 10901
            size: 40
            align: Qt.AlignHCenter
            color: Theme.lilac
        }
        Board {
            readonly property real above: parent.height - picker.extent

            page: root
            room: Qt.size(parent.width - 40, hint.y - header.height - 40)
            anchors.horizontalCenter: parent.horizontalCenter
            y: ((header.height + hint.y) * (1 - root.picking) + above * root.picking - height) / 2
            scale: 1 - root.picking * Math.max(0, 1 - (above - 40) / height)
        }
        RunePicker {
            id: picker

            readonly property real extent: Math.round(510 + parent.height * 0.21)

            page: root
            visible: root.picking > 0
            enabled: root.isSelectUIShow
            y: parent.height - extent * root.picking
            width: parent.width
            height: extent + radius
        }
    }
}

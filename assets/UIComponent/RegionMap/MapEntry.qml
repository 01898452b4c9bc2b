import QtQuick
import Glimmercast
import Kit

// An entry that floats at the edge of the map.
Tappable {
    property alias source: picture.source
    property alias textId: caption.textId

    width: 190
    height: 210
    pressedScale: 0.9

    Rectangle {
        x: 15
        width: 160
        height: 160
        radius: 48
        color: Theme.alpha(Theme.white, 0.92)
    }
    Picture {
        id: picture
        x: 20
        y: 2
        width: 150
        height: 150
    }
    Rectangle {
        y: 144
        width: parent.width
        height: 56
        radius: 28
        color: Theme.ink
        Line {
            id: caption
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            size: Theme.caption
            bold: true
            align: Qt.AlignCenter
            color: Theme.white
        }
    }
}

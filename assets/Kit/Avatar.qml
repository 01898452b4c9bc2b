import QtQuick
import Glimmercast

// A round portrait, with a ring when `ring` is a colour.
Item {
    id: avatar

    property alias source: picture.source
    property int size: 120
    property color ring: Theme.clear

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        visible: avatar.ring.a > 0
        anchors.fill: parent
        radius: width / 2
        color: Theme.clear
        border.color: avatar.ring
        border.width: Math.max(4, avatar.size / 24)
    }
    Picture {
        id: picture

        anchors.fill: parent
        anchors.margins: avatar.ring.a > 0 ? avatar.size / 13 : 0
        fill: Picture.Crop
        radius: width / 2
    }
}

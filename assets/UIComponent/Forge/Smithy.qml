import QtQuick
import Glimmercast
import Kit

// The forge. Its children stand on the anvil.
Item {
    id: smithy

    // The height of the panel that it heads.
    property real room
    default property alias content: anvil.data

    width: parent.width
    height: Math.min(780, room - 1080)

    Picture {
        anchors.fill: parent
        source: "Hero/Forge.svg"
        fill: Picture.Crop
        radius: 48
    }
    Item {
        id: anvil
        anchors.horizontalCenter: parent.horizontalCenter
        y: smithy.height / 2 - 190
        width: 280
        height: 280
    }
}

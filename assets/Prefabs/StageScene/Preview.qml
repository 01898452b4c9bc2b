import QtQuick
import Glimmercast
import Kit

// A region's picture, with specks of light drifting through it.
Item {
    id: preview

    property alias source: picture.source
    property color speck: Theme.white
    property real phase: 0

    anchors.fill: parent

    Picture {
        id: picture
        anchors.fill: parent
        fill: Picture.Crop
    }
    Repeater {
        model: 14
        Rectangle {
            x: 60 + index * 397 % 1000 + 40 * Math.sin(preview.phase + index)
            y: 600 + index * 263 % 1050 + 50 * Math.cos(preview.phase + 2 * index)
            width: 10 + index % 3 * 4
            height: width
            radius: width / 2
            opacity: 0.5 + 0.45 * Math.sin(3 * preview.phase + index)
            color: preview.speck
        }
    }
    NumberAnimation on phase  {
        running: preview.visible
        from: 0
        to: 2 * Math.PI
        duration: 11000
        loops: Animation.Infinite
    }
}

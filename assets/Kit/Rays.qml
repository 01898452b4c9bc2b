import QtQuick
import Glimmercast

// Slowly turning light behind something worth having.
Picture {
    id: rays
    anchors.centerIn: parent
    height: width
    source: "PageBanner/Rays.svg"

    NumberAnimation on rotation  {
        running: rays.visible
        from: 0
        to: 360
        duration: 16000
        loops: Animation.Infinite
    }
}

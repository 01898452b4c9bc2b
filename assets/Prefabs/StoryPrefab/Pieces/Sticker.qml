import QtQuick
import Glimmercast
import Kit

// The card that a story's words stand on.
Panel {
    anchors.fill: parent
    radius: 60

    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.topMargin: 18
        anchors.bottomMargin: -18
        radius: 60
        color: Theme.alpha(Theme.black, 0.22)
    }
}

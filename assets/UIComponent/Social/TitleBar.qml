import QtQuick
import Glimmercast
import Kit

// The white bar on top of a page that covers the home bars.
Header {
    height: Theme.topBar

    data: Rectangle {
        z: -1
        anchors.fill: parent
        color: Theme.white

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            color: Theme.mist
        }
    }
}

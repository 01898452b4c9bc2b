import QtQuick
import Glimmercast
import Kit

Element {
    property alias source: picture.source

    Picture {
        id: picture
        anchors.fill: parent
        NumberAnimation on scale  {
            from: 0.4
            to: 1
            duration: Theme.slide
            easing.type: Easing.OutBack
        }
    }
}

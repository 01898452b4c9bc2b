import QtQuick
import Glimmercast
import Kit

// A picture at one and a half times its own size.
Element {
    property alias source: picture.source

    width: picture.width
    height: picture.height

    Picture {
        id: picture
        width: implicitWidth * 1.5
        height: implicitHeight * 1.5
        NumberAnimation on scale { from: 0.4; to: 1; duration: Theme.slide; easing.type: Easing.OutBack }
    }
}

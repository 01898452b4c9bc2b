import QtQuick
import Glimmercast
import Kit

// The picture at the head of the result, before slowly turning rays when it `shines`.
Item {
    id: emblem

    property alias source: picture.source
    property bool shines

    width: parent.width
    height: 420

    Picture {
        visible: emblem.shines
        anchors.centerIn: parent
        width: 900
        height: 900
        source: "Live/Rays.svg"
        NumberAnimation on rotation  {
            running: emblem.visible && emblem.shines
            from: 0
            to: 360
            duration: 40000
            loops: Animation.Infinite
        }
    }
    Picture {
        id: picture
        anchors.centerIn: parent
        width: 400
        height: 400
        NumberAnimation on scale  {
            running: emblem.visible
            from: 0.2
            to: 1
            duration: 500
            easing.type: Easing.OutBack
        }
    }
}

import QtQuick
import Kit

// An HP bar. What a hit took off stays white for a moment.
Rectangle {
    id: meter

    property real value
    property color fill: Theme.green
    readonly property real room: width - 10

    radius: height / 2
    color: Theme.black

    Rectangle {
        x: 5
        y: 5
        width: meter.room * Math.max(0, meter.value)
        height: parent.height - 10
        radius: height / 2
        color: Theme.white

        Behavior on width  {
            enabled: meter.visible

            NumberAnimation {
                duration: 550
                easing.type: Easing.InCubic
            }
        }
    }
    Rectangle {
        x: 5
        y: 5
        width: meter.room * Math.max(0, meter.value)
        height: parent.height - 10
        radius: height / 2
        color: meter.fill
    }
}

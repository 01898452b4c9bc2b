import QtQuick

// A progress bar; `value` runs from 0 to 1.
Rectangle {
    id: bar

    property real value: 0
    property color fill: Theme.pink
    property bool animated: true
    property real shown: Math.max(0, Math.min(1, value))

    implicitHeight: 28
    radius: height / 2
    color: Theme.alpha(Theme.black, 0.3)

    Rectangle {
        visible: bar.shown > 0
        width: Math.max(height, parent.width * bar.shown)
        height: parent.height
        radius: height / 2
        color: bar.fill
    }

    Behavior on shown  {
        enabled: bar.animated

        NumberAnimation {
            duration: Theme.slide
            easing.type: Easing.OutCubic
        }
    }
}

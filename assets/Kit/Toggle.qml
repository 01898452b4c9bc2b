import QtQuick

// An on-off switch that only shows `on`; the page decides what a tap does.
Tappable {
    id: toggle

    property bool on: false

    implicitWidth: 150
    implicitHeight: Theme.touch

    Rectangle {
        anchors.centerIn: parent
        width: 140
        height: 80
        radius: 40
        color: toggle.on ? Theme.green : Theme.alpha(Theme.muted, 0.45)

        Rectangle {
            x: toggle.on ? 68 : 8
            y: 8
            width: 64
            height: 64
            radius: 32
            color: Theme.white

            Behavior on x  {
                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
    }
}

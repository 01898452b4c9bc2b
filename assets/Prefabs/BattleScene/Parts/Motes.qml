import QtQuick

// Small things adrift before the camera: leaves, fireflies, embers, confetti.
Item {
    id: motes

    property var colors
    property size size: Qt.size(14, 14)
    property real roundness: 1
    // How far one travels in its life.
    property point drift
    property real turns: 0
    property real time: 0

    anchors.fill: parent

    NumberAnimation on time  {
        running: motes.visible
        from: 0
        to: 1
        duration: 8000
        loops: Animation.Infinite
    }
    Repeater {
        model: 12

        Rectangle {
            readonly property real age: (motes.time + index / 12) % 1

            x: motes.width * (index * 0.618 % 1) + motes.drift.x * (age - 0.5) + 30 * Math.sin(11 * age + index)
            y: motes.height * (0.16 + 0.5 * (index * 0.382 * 1.9 % 1)) + motes.drift.y * (age - 0.5)
            width: motes.size.width
            height: motes.size.height
            radius: height / 2 * motes.roundness
            rotation: 360 * motes.turns * age + 40 * index
            opacity: 0.9 * Math.sin(Math.PI * age)
            color: motes.colors[index % motes.colors.length]
        }
    }
}

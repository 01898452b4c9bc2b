import QtQuick
import Glimmercast
import Kit

// A burst of paper scraps.
Item {
    id: confetti

    property real flown: 1

    function pop() {
        flight.restart();
    }

    visible: flown < 1

    Repeater {
        model: 36
        Rectangle {
            readonly property real reach: 260 + index * 97 % 380
            x: Math.cos(index * 2.4) * reach * Math.sqrt(confetti.flown)
            y: Math.sin(index * 2.4) * reach * Math.sqrt(confetti.flown) + 500 * confetti.flown * (confetti.flown - 0.6)
            width: 34
            height: 18
            radius: 5
            rotation: index * 40 + 600 * confetti.flown
            opacity: Math.min(1, 4 * (1 - confetti.flown))
            color: [Theme.gold, Theme.pink, Theme.sky, Theme.green][index % 4]
        }
    }
    NumberAnimation {
        id: flight
        target: confetti
        property: "flown"
        from: 0
        to: 1
        duration: 1500
    }
}

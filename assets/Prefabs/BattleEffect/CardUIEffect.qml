import QtQuick
import Glimmercast
import Kit

// Chaos: a swirl of smoke that hides a card of the hand.
Element {
    id: effect

    anchors.fill: parent
    opacity: 0

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: 44
        color: Theme.ink
        border.color: Theme.violet
        border.width: 10
    }
    Picture {
        anchors.centerIn: parent
        width: 250
        height: 250
        source: "Prefabs/BattleEffect/Art/Smoke.svg"

        NumberAnimation on rotation  {
            running: effect.visible
            from: 0
            to: 360
            duration: 3000
            loops: Animation.Infinite
        }
    }
    Picture {
        anchors.centerIn: parent
        width: 160
        height: 160
        source: "Prefabs/BattleEffect/Art/Question.svg"
    }
    Clip {
        of: effect
        trigger: "Chaos"

        NumberAnimation {
            target: effect
            property: "opacity"
            to: 0.94
            duration: Theme.slide
        }
    }
}

import QtQuick
import Glimmercast
import Kit

// Blurry: a bank of fog over an enemy's bars.
Element {
    id: effect

    anchors.fill: parent
    opacity: 0

    Picture {
        anchors.fill: parent
        anchors.margins: -40
        fill: Picture.Stretch
        source: "Prefabs/BattleEffect/Art/Fog.svg"
    }
    Clip {
        of: effect
        trigger: "Blurry"

        NumberAnimation {
            target: effect
            property: "opacity"
            to: 1
            duration: Theme.slide
        }
    }
}

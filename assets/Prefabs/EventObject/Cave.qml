import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Cave/"
    shadowWidth: 480

    Limb {
        art: "Rock"
        box: Qt.rect(-8, 56, 434, 370)
    }
    Limb {
        art: "Glint"
        box: Qt.rect(172, 294, 116, 112)
        joint: Qt.point(232, 350)
        pulse: 0.25
        beats: 2
        swing: 90
    }
}

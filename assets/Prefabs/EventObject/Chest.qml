import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Chest/"
    shadowWidth: 400

    Limb {
        art: "Box"
        box: Qt.rect(32, 96, 344, 322)
    }
    Limb {
        art: "Lid"
        box: Qt.rect(50, 78, 320, 176)
        joint: Qt.point(356, 244)
        sway: 1
        swing: 16
    }
    Limb {
        art: "Sparkle"
        box: Qt.rect(16, 56, 372, 192)
        joint: Qt.point(200, 110)
        pulse: 0.1
        bob: 5
        beats: 2
    }
}

import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Well/"
    shadowWidth: 360

    Limb {
        art: "Well"
        box: Qt.rect(36, 42, 348, 378)
    }
    Limb {
        art: "Bucket"
        box: Qt.rect(176, 172, 68, 114)
        joint: Qt.point(210, 180)
        sway: 6
        swing: 30
    }
    Limb {
        art: "Sparkle"
        box: Qt.rect(134, 246, 152, 42)
        joint: Qt.point(152, 296)
        pulse: 0.1
        bob: 5
        beats: 2
    }
}

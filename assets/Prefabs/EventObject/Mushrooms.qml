import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Mushrooms/"

    Limb {
        art: "Tall"
        box: Qt.rect(72, 64, 290, 352)
        joint: Qt.point(210, 408)
        sway: 3
        swing: 3.0
    }
    Limb {
        art: "Teal"
        box: Qt.rect(6, 212, 180, 208)
        joint: Qt.point(126, 408)
        sway: 3
        lag: 1.5
        swing: -24.0
    }
    Limb {
        art: "Pink"
        box: Qt.rect(252, 250, 154, 170)
        joint: Qt.point(302, 408)
        sway: 3
        lag: 3
        swing: 27.0
    }
    Limb {
        art: "Moss"
        box: Qt.rect(62, 366, 304, 52)
    }
    Limb {
        art: "Sparkle"
        box: Qt.rect(64, 82, 304, 128)
        joint: Qt.point(80, 180)
        pulse: 0.1
        bob: 5
        beats: 2
    }
}

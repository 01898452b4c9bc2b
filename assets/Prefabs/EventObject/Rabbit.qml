import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Rabbit/"
    swell: 0.02
    shadowWidth: 220

    Limb {
        art: "Body"
        box: Qt.rect(134, 300, 152, 124)
    }
    Limb {
        art: "EarLeft"
        box: Qt.rect(126, 74, 76, 142)
        joint: Qt.point(176, 196)
        sway: 4
        swing: 10
    }
    Limb {
        art: "EarRight"
        box: Qt.rect(228, 126, 134, 96)
        joint: Qt.point(250, 196)
        sway: -4
        swing: -48
    }
    Limb {
        art: "Head"
        box: Qt.rect(114, 166, 192, 160)
        joint: Qt.point(210, 310)
        sway: 4
        bob: 2
    }
    Limb {
        art: "Bowl"
        box: Qt.rect(132, 318, 156, 70)
        joint: Qt.point(210, 380)
        bob: 4
        beats: 2
        swing: 10
    }
}

import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Campfire/"

    Limb {
        art: "Camp"
        box: Qt.rect(32, 116, 390, 348)
    }
    Limb {
        art: "Fire"
        box: Qt.rect(100, 256, 138, 142)
        joint: Qt.point(170, 392)
        sway: 4
        pulse: 0.07
        beats: 5
    }
    Limb {
        art: "Pot"
        box: Qt.rect(94, 156, 152, 140)
        joint: Qt.point(170, 158)
        sway: 3
        swing: 16
    }
    Limb {
        art: "Steam"
        box: Qt.rect(132, 40, 78, 100)
        joint: Qt.point(170, 200)
        bob: 9
        sway: 4
    }
    Limb {
        art: "Stones"
        box: Qt.rect(62, 378, 216, 52)
    }
}

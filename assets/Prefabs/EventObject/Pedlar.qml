import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Pedlar/"
    swell: 0.012
    shadowWidth: 320

    Limb {
        art: "Pack"
        box: Qt.rect(14, -6, 414, 374)
        joint: Qt.point(210, 380)
        sway: 2
        swing: -6
    }
    Limb {
        art: "Mole"
        box: Qt.rect(102, 152, 216, 270)
    }
    Limb {
        art: "Paw"
        box: Qt.rect(264, 252, 98, 80)
        joint: Qt.point(286, 310)
        sway: 14
        beats: 2
        swing: -30
    }
}

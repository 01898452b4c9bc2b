import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Bush/"
    shadowWidth: 380

    Limb {
        art: "Shoes"
        box: Qt.rect(112, 350, 196, 70)
        joint: Qt.point(210, 380)
        sway: 1.5
        beats: 3
    }
    Limb {
        art: "Bush"
        box: Qt.rect(18, 94, 384, 294)
        joint: Qt.point(210, 380)
        sway: 1.2
        beats: 2
        swing: 4
    }
    Limb {
        art: "Lens"
        box: Qt.rect(44, 240, 212, 110)
        joint: Qt.point(220, 284)
        sway: 5
        swing: 22
    }
}

import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Vending/"
    shadowWidth: 330

    Limb {
        art: "Machine"
        box: Qt.rect(86, 32, 248, 388)
    }
    Limb {
        art: "Ivy"
        box: Qt.rect(42, -8, 322, 420)
        joint: Qt.point(210, 410)
        sway: 0.5
    }
    Limb {
        art: "Drink"
        box: Qt.rect(170, 332, 60, 48)
        joint: Qt.point(200, 380)
        sway: 3
        swing: 50
    }
}

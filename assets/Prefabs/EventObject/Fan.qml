import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Fan/"
    swell: 0.02
    shadowWidth: 250

    Limb {
        art: "Sign"
        box: Qt.rect(186, 20, 216, 294)
        joint: Qt.point(284, 300)
        sway: 7
        beats: 2
        swing: -16
    }
    Limb {
        art: "Child"
        box: Qt.rect(72, 138, 234, 284)
        joint: Qt.point(182, 410)
        bob: 3
        beats: 2
    }
}

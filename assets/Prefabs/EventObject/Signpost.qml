import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Signpost/"
    shadowWidth: 260

    Limb {
        art: "Post"
        box: Qt.rect(142, 14, 178, 414)
    }
    Limb {
        art: "Upper"
        box: Qt.rect(160, 86, 196, 92)
        joint: Qt.point(210, 136)
        sway: 2
        swing: -20
    }
    Limb {
        art: "Lower"
        box: Qt.rect(68, 172, 198, 96)
        joint: Qt.point(216, 216)
        sway: 3
        lag: 2
        swing: 24
    }
}

import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Shrine/"
    shadowWidth: 400

    Limb {
        art: "Shrine"
        box: Qt.rect(18, 18, 378, 402)
    }
    Limb {
        art: "Red"
        box: Qt.rect(90, 194, 152, 152)
        joint: Qt.point(166, 270)
        bob: 8
        pulse: 0.06
    }
    Limb {
        art: "Blue"
        box: Qt.rect(178, 194, 152, 152)
        joint: Qt.point(254, 270)
        bob: 8
        lag: 3
        pulse: 0.06
    }
}

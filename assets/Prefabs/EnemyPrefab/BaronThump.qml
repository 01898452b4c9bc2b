import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/BaronThump/"
    width: 559
    height: 559
    crown: 13
    pace: 2800
    shadowWidth: 480

    Limb {
        art: "Cape"
        box: Qt.rect(-3, 176, 564, 372)
        joint: Qt.point(279, 266)
        sway: 1.5
        pulse: 0.015
    }
    Limb {
        art: "Body"
        box: Qt.rect(77, 218, 436, 346)
    }
    Limb {
        art: "EarLeft"
        box: Qt.rect(122, 0, 112, 181)
        joint: Qt.point(202, 154)
        sway: -4
        lag: 1
        swing: -22
    }
    Limb {
        art: "EarRight"
        box: Qt.rect(325, 29, 144, 152)
        joint: Qt.point(356, 154)
        sway: 6
        lag: 1.6
        swing: 26
    }
    Limb {
        art: "Head"
        box: Qt.rect(112, 40, 335, 295)
        joint: Qt.point(279, 303)
        sway: 2
        bob: 3
        lag: 0.6
        swing: 5
        Limb {
            art: "Face"
            box: Qt.rect(173, 136, 261, 197)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(189, 178, 181, 56)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Sceptre"
        box: Qt.rect(-35, 32, 197, 519)
        joint: Qt.point(125, 362)
        sway: 2
        swing: 48
    }
}

import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/Diva/"
    width: 559
    height: 559
    crown: 8
    pace: 2600
    shadowWidth: 480

    Limb {
        art: "Clam"
        box: Qt.rect(5, 112, 548, 394)
        joint: Qt.point(279, 519)
        pulse: 0.015
    }
    Limb {
        art: "Fin"
        box: Qt.rect(348, 298, 226, 261)
        joint: Qt.point(412, 527)
        sway: 6
        swing: -20
    }
    Limb {
        art: "Body"
        box: Qt.rect(101, 0, 356, 564)
        Limb {
            art: "Face"
            box: Qt.rect(170, 186, 218, 69)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(194, 192, 170, 56)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Flipper"
        box: Qt.rect(372, 266, 138, 141)
        joint: Qt.point(410, 367)
        sway: 8
        swing: -30
    }
    Limb {
        art: "Microphone"
        box: Qt.rect(43, 210, 149, 210)
        joint: Qt.point(157, 383)
        sway: 4
        swing: 26
    }
    Limb {
        art: "Notes"
        box: Qt.rect(21, 32, 527, 133)
        joint: Qt.point(279, 266)
        bob: 8
        sway: 3
    }
}

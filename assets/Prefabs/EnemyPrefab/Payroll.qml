import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/Payroll/"
    width: 559
    height: 559
    crown: 3
    pace: 2500
    shadowWidth: 540

    Limb {
        art: "Hoard"
        box: Qt.rect(-5, 463, 569, 96)
    }
    Limb {
        art: "Box"
        box: Qt.rect(48, 162, 463, 388)
    }
    Limb {
        art: "Ledger"
        box: Qt.rect(202, 274, 173, 285)
        joint: Qt.point(279, 295)
        sway: 5
        beats: 2
        swing: -20
    }
    Limb {
        art: "Lid"
        box: Qt.rect(48, -11, 463, 290)
        joint: Qt.point(492, 226)
        sway: 2
        bob: 4
        swing: -10
        Limb {
            art: "Face"
            box: Qt.rect(146, 93, 266, 85)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(165, 98, 229, 69)
            visible: rig.hurt
        }
    }
    Limb {
        art: "HandRight"
        box: Qt.rect(476, 223, 96, 168)
        joint: Qt.point(505, 399)
        sway: 6
        swing: -40
        bob: 8
        lag: 1
    }
    Limb {
        art: "HandLeft"
        box: Qt.rect(-13, 223, 96, 168)
        joint: Qt.point(53, 399)
        sway: -6
        swing: 40
        bob: 8
        lag: 1
    }
}

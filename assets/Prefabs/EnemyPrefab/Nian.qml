import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/Nian/"
    width: 559
    height: 559
    crown: 13
    pace: 3000
    shadowWidth: 460

    Limb {
        art: "Tail"
        box: Qt.rect(402, 309, 157, 207)
        joint: Qt.point(426, 500)
        sway: 7
        swing: -24
    }
    Limb {
        art: "Body"
        box: Qt.rect(45, 298, 468, 266)
    }
    Limb {
        art: "Mane"
        box: Qt.rect(53, 35, 452, 399)
        joint: Qt.point(279, 239)
        sway: 3
        pulse: 0.02
        swing: 14
    }
    Limb {
        art: "Head"
        box: Qt.rect(69, 8, 420, 431)
        joint: Qt.point(279, 346)
        sway: 3
        bob: 3
        lag: 0.6
        swing: 8
        Limb {
            art: "Face"
            box: Qt.rect(146, 138, 266, 144)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(178, 184, 202, 64)
            visible: rig.hurt
        }
    }
}

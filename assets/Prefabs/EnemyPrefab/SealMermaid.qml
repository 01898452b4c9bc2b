import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/SealMermaid/"
    crown: 66
    shadowWidth: 300

    Limb {
        art: "Hair"
        box: Qt.rect(74, 62, 272, 262)
        joint: Qt.point(210, 100)
        sway: 2
        lag: 1
    }
    Limb {
        art: "Fin"
        box: Qt.rect(252, 196, 180, 222)
        joint: Qt.point(300, 390)
        sway: 6
        swing: -18
    }
    Limb {
        art: "Body"
        box: Qt.rect(104, 76, 212, 346)
        Limb {
            art: "Face"
            box: Qt.rect(142, 170, 136, 32)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(148, 162, 124, 42)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Harp"
        box: Qt.rect(14, 216, 162, 166)
        joint: Qt.point(140, 300)
        sway: 3
        swing: 20
    }
    Limb {
        art: "Notes"
        box: Qt.rect(44, 108, 350, 76)
        joint: Qt.point(210, 200)
        bob: 10
        sway: 4
    }
}

import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/Cupid/"
    crown: 48
    hover: 20
    shadowWidth: 190

    Limb {
        art: "WingRight"
        box: Qt.rect(246, 160, 148, 142)
        joint: Qt.point(254, 262)
        sway: 11
        swing: 24
        beats: 4
    }
    Limb {
        art: "WingLeft"
        box: Qt.rect(26, 160, 148, 142)
        joint: Qt.point(166, 262)
        sway: -11
        swing: -24
        beats: 4
    }
    Limb {
        art: "Legs"
        box: Qt.rect(128, 312, 164, 102)
        joint: Qt.point(210, 330)
        sway: 6
        lag: 1.2
    }
    Limb {
        art: "Body"
        box: Qt.rect(124, 232, 192, 148)
    }
    Limb {
        art: "Head"
        box: Qt.rect(96, 70, 228, 192)
        joint: Qt.point(210, 236)
        sway: 2.5
        bob: 3
        lag: 0.8
        swing: 5
        Limb {
            art: "Face"
            box: Qt.rect(140, 164, 140, 78)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(150, 158, 120, 86)
            visible: rig.hurt
        }
        Limb {
            art: "Halo"
            box: Qt.rect(152, 30, 116, 56)
            joint: Qt.point(210, 60)
            bob: 5
            lag: 2
        }
    }
    Limb {
        art: "Bow"
        box: Qt.rect(4, 182, 174, 216)
        joint: Qt.point(156, 266)
        sway: 4
        swing: 30
    }
}

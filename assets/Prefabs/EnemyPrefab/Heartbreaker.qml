import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/Heartbreaker/"
    width: 559
    height: 559
    crown: 19
    pace: 2700
    shadowWidth: 420

    Limb {
        art: "WingRight"
        box: Qt.rect(367, 61, 202, 194)
        joint: Qt.point(378, 200)
        sway: 11
        swing: 24
        beats: 2
    }
    Limb {
        art: "WingLeft"
        box: Qt.rect(-11, 61, 202, 194)
        joint: Qt.point(181, 200)
        sway: -11
        swing: -24
        beats: 2
    }
    Limb {
        art: "Body"
        box: Qt.rect(112, 162, 335, 399)
    }
    Limb {
        art: "Arrows"
        box: Qt.rect(372, 106, 218, 290)
        joint: Qt.point(426, 239)
        sway: 2
        swing: -42
    }
    Limb {
        art: "Head"
        box: Qt.rect(162, 43, 234, 223)
        joint: Qt.point(279, 239)
        sway: 2.5
        bob: 3
        lag: 0.8
        swing: 5
        Limb {
            art: "Face"
            box: Qt.rect(202, 130, 154, 114)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(213, 130, 133, 117)
            visible: rig.hurt
        }
        Limb {
            art: "Halo"
            box: Qt.rect(197, -3, 170, 77)
            joint: Qt.point(279, 35)
            bob: 4
            sway: 4
            lag: 2
        }
    }
    Limb {
        art: "Shield"
        box: Qt.rect(-24, 176, 290, 338)
        joint: Qt.point(133, 253)
        sway: 2
        swing: 16
    }
}

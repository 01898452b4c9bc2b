import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/BigBurp/"
    width: 559
    height: 559
    crown: 11
    pace: 2900
    shadowWidth: 520

    Limb {
        art: "Tail"
        box: Qt.rect(420, 338, 157, 207)
        joint: Qt.point(444, 505)
        sway: 8
        beats: 2
        swing: -20
    }
    Limb {
        art: "Body"
        box: Qt.rect(32, -11, 495, 569)
        Limb {
            art: "Face"
            box: Qt.rect(149, 120, 261, 88)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(162, 120, 234, 69)
            visible: rig.hurt
        }
    }
    Limb {
        art: "FlipperRight"
        box: Qt.rect(420, 346, 154, 152)
        joint: Qt.point(463, 386)
        sway: 5
        swing: -66
    }
    Limb {
        art: "FlipperLeft"
        box: Qt.rect(-16, 346, 154, 152)
        joint: Qt.point(96, 386)
        sway: -5
        swing: 66
    }
    Limb {
        art: "Bubbles"
        box: Qt.rect(11, 53, 543, 239)
        joint: Qt.point(279, 293)
        bob: 12
        pulse: 0.04
        beats: 2
    }
}

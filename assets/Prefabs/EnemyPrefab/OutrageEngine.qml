import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/OutrageEngine/"
    width: 559
    height: 559
    crown: 5
    hover: 8
    pace: 2400
    shadowWidth: 360

    Limb {
        art: "Gear"
        box: Qt.rect(125, -3, 309, 319)
        joint: Qt.point(279, 157)
        sway: 13
        swing: 60
    }
    Limb {
        art: "WingRight"
        box: Qt.rect(340, 13, 239, 295)
        joint: Qt.point(359, 266)
        sway: 4
        swing: 14
    }
    Limb {
        art: "WingLeft"
        box: Qt.rect(-21, 13, 239, 295)
        joint: Qt.point(200, 266)
        sway: -4
        swing: -14
    }
    Limb {
        art: "Legs"
        box: Qt.rect(165, 428, 229, 138)
        joint: Qt.point(279, 439)
        sway: 2
        lag: 1
    }
    Limb {
        art: "Steam"
        box: Qt.rect(-24, 245, 101, 104)
        joint: Qt.point(53, 340)
        pulse: 0.22
        beats: 3
        bob: 4
    }
    Limb {
        art: "Kettle"
        box: Qt.rect(32, 237, 481, 258)
        Limb {
            art: "Needle"
            box: Qt.rect(261, 332, 64, 59)
            joint: Qt.point(279, 371)
            sway: 12
            beats: 9
            swing: -90
        }
    }
    Limb {
        art: "ArmRight"
        box: Qt.rect(335, 234, 117, 160)
        joint: Qt.point(375, 274)
        sway: 5
        swing: -70
        lag: 1
    }
    Limb {
        art: "ArmLeft"
        box: Qt.rect(106, 234, 117, 160)
        joint: Qt.point(184, 274)
        sway: -5
        swing: 70
        lag: 1
    }
    Limb {
        art: "Head"
        box: Qt.rect(157, 0, 245, 269)
        joint: Qt.point(279, 250)
        sway: 2.5
        bob: 3
        lag: 0.8
        swing: 5
        Limb {
            art: "Face"
            box: Qt.rect(186, 120, 186, 101)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(207, 138, 144, 56)
            visible: rig.hurt
        }
    }
}

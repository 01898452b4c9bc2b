import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/CupidBouncer/"
    crown: 52
    pace: 2700
    shadowWidth: 300

    Limb {
        art: "WingRight"
        box: Qt.rect(286, 112, 82, 80)
        joint: Qt.point(294, 168)
        sway: 11
        swing: 24
        beats: 7
    }
    Limb {
        art: "WingLeft"
        box: Qt.rect(52, 112, 82, 80)
        joint: Qt.point(126, 168)
        sway: -11
        swing: -24
        beats: 7
    }
    Limb {
        art: "Body"
        box: Qt.rect(88, 152, 244, 270)
    }
    Limb {
        art: "ArmRight"
        box: Qt.rect(280, 152, 128, 220)
        joint: Qt.point(314, 200)
        sway: 2
        swing: -34
    }
    Limb {
        art: "ArmLeft"
        box: Qt.rect(12, 152, 128, 220)
        joint: Qt.point(106, 200)
        sway: -2
        swing: 34
    }
    Limb {
        art: "Head"
        box: Qt.rect(124, 46, 172, 174)
        joint: Qt.point(210, 200)
        sway: 2.5
        bob: 3
        lag: 0.8
        swing: 5
        Limb {
            art: "Face"
            box: Qt.rect(140, 106, 138, 86)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(152, 62, 128, 140)
            visible: rig.hurt
        }
    }
}

import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/CupidCourier/"
    crown: 56
    hover: 26
    pace: 1300
    shadowWidth: 170

    Limb {
        art: "Scarf"
        box: Qt.rect(222, 200, 198, 82)
        joint: Qt.point(230, 250)
        sway: 8
        beats: 3
    }
    Limb {
        art: "WingRight"
        box: Qt.rect(228, 164, 126, 120)
        joint: Qt.point(236, 250)
        sway: 11
        swing: 24
        beats: 6
    }
    Limb {
        art: "WingLeft"
        box: Qt.rect(66, 164, 126, 120)
        joint: Qt.point(184, 250)
        sway: -11
        swing: -24
        beats: 6
    }
    Limb {
        art: "Legs"
        box: Qt.rect(124, 296, 208, 128)
        joint: Qt.point(210, 330)
        sway: 9
        beats: 2
    }
    Limb {
        art: "Body"
        box: Qt.rect(152, 224, 150, 146)
    }
    Limb {
        art: "Head"
        box: Qt.rect(116, 46, 206, 206)
        joint: Qt.point(210, 234)
        sway: 2.5
        bob: 3
        lag: 0.8
        swing: 5
        Limb {
            art: "Face"
            box: Qt.rect(162, 144, 96, 98)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(156, 148, 108, 92)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Letter"
        box: Qt.rect(18, 160, 180, 136)
        joint: Qt.point(180, 268)
        sway: 6
        beats: 2
        swing: -50
    }
}

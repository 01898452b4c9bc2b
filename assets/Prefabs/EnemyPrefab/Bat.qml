import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/Bat/"
    crown: 84
    hover: 24
    pace: 1800
    shadowWidth: 200

    Limb {
        art: "WingRight"
        box: Qt.rect(258, 122, 168, 172)
        joint: Qt.point(272, 236)
        sway: 17
        swing: 34
        beats: 3
    }
    Limb {
        art: "WingLeft"
        box: Qt.rect(-6, 122, 168, 172)
        joint: Qt.point(148, 236)
        sway: -17
        swing: -34
        beats: 3
    }
    Limb {
        art: "Feet"
        box: Qt.rect(152, 294, 116, 68)
        joint: Qt.point(210, 290)
        sway: 5
        lag: 1
    }
    Limb {
        art: "EarRight"
        box: Qt.rect(218, 76, 92, 120)
        joint: Qt.point(260, 164)
        sway: 4
        swing: 14
        lag: 1
    }
    Limb {
        art: "EarLeft"
        box: Qt.rect(110, 76, 92, 120)
        joint: Qt.point(160, 164)
        sway: -4
        swing: -14
        lag: 1
    }
    Limb {
        art: "Body"
        box: Qt.rect(104, 128, 212, 208)
        Limb {
            art: "Face"
            box: Qt.rect(142, 158, 136, 82)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(150, 186, 120, 42)
            visible: rig.hurt
        }
    }
}

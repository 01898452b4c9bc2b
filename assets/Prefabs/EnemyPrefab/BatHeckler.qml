import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/BatHeckler/"
    crown: 66
    hover: 18
    pace: 1700
    shadowWidth: 200

    Limb {
        art: "WingRight"
        box: Qt.rect(258, 90, 168, 172)
        joint: Qt.point(272, 204)
        sway: 13
        swing: 34
        beats: 5
    }
    Limb {
        art: "WingLeft"
        box: Qt.rect(-6, 90, 168, 172)
        joint: Qt.point(148, 204)
        sway: -13
        swing: -34
        beats: 5
    }
    Limb {
        art: "Feet"
        box: Qt.rect(148, 294, 124, 68)
        joint: Qt.point(210, 290)
        sway: 6
        beats: 3
    }
    Limb {
        art: "EarRight"
        box: Qt.rect(224, 74, 108, 120)
        joint: Qt.point(268, 156)
        sway: 3
        swing: 14
        beats: 2
    }
    Limb {
        art: "EarLeft"
        box: Qt.rect(88, 74, 108, 120)
        joint: Qt.point(152, 156)
        sway: -3
        swing: -14
        beats: 2
    }
    Limb {
        art: "Body"
        box: Qt.rect(100, 62, 220, 284)
        Limb {
            art: "Face"
            box: Qt.rect(138, 162, 144, 56)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(150, 170, 120, 42)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Phone"
        box: Qt.rect(164, 266, 92, 120)
        joint: Qt.point(210, 330)
        sway: 2
        beats: 7
        swing: 20
        Limb {
            art: "ThumbRight"
            box: Qt.rect(228, 272, 72, 74)
            joint: Qt.point(282, 290)
            sway: 7
            beats: 11
        }
        Limb {
            art: "ThumbLeft"
            box: Qt.rect(120, 272, 72, 74)
            joint: Qt.point(138, 290)
            sway: -7
            beats: 11
        }
    }
    Limb {
        art: "Rant"
        box: Qt.rect(298, 298, 88, 62)
        joint: Qt.point(310, 320)
        pulse: 0.1
        beats: 4
    }
}

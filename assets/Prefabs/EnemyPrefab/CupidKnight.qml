import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/CupidKnight/"
    crown: 36
    pace: 2500
    shadowWidth: 290

    Limb {
        art: "WingRight"
        box: Qt.rect(286, 160, 114, 108)
        joint: Qt.point(294, 236)
        sway: 11
        swing: 24
        beats: 4
    }
    Limb {
        art: "WingLeft"
        box: Qt.rect(20, 160, 114, 108)
        joint: Qt.point(126, 236)
        sway: -11
        swing: -24
        beats: 4
    }
    Limb {
        art: "Body"
        box: Qt.rect(76, 200, 268, 222)
    }
    Limb {
        art: "Lance"
        box: Qt.rect(318, 94, 100, 300)
        joint: Qt.point(320, 280)
        sway: 3
        swing: -40
    }
    Limb {
        art: "Head"
        box: Qt.rect(108, 28, 204, 228)
        joint: Qt.point(210, 228)
        sway: 2.5
        bob: 3
        lag: 0.8
        swing: 5
        Limb {
            art: "Face"
            box: Qt.rect(164, 174, 92, 50)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(162, 174, 96, 60)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Shield"
        box: Qt.rect(46, 216, 206, 190)
        joint: Qt.point(170, 320)
        sway: 2
        bob: 2
        swing: 14
    }
}

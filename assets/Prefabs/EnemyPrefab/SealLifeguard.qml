import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/SealLifeguard/"
    crown: 44
    pace: 2700
    shadowWidth: 340

    Limb {
        art: "Tail"
        box: Qt.rect(304, 254, 118, 156)
        joint: Qt.point(322, 380)
        sway: 8
        beats: 2
        swing: -20
    }
    Limb {
        art: "Body"
        box: Qt.rect(70, 40, 280, 380)
        Limb {
            art: "Face"
            box: Qt.rect(132, 180, 156, 36)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(138, 172, 144, 42)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Buoy"
        box: Qt.rect(38, 270, 344, 124)
        joint: Qt.point(210, 330)
        sway: 2
        bob: 3
        lag: 1
    }
    Limb {
        art: "FlipperRight"
        box: Qt.rect(288, 244, 104, 66)
        joint: Qt.point(312, 266)
        sway: 5
        swing: -60
    }
    Limb {
        art: "FlipperLeft"
        box: Qt.rect(28, 244, 104, 66)
        joint: Qt.point(108, 266)
        sway: -5
        swing: 60
    }
}

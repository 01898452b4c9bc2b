import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/Seal/"
    crown: 92
    shadowWidth: 320

    Limb {
        art: "Tail"
        box: Qt.rect(296, 254, 118, 156)
        joint: Qt.point(314, 380)
        sway: 8
        beats: 2
        swing: -20
    }
    Limb {
        art: "Body"
        box: Qt.rect(72, 80, 276, 340)
        Limb {
            art: "Face"
            box: Qt.rect(140, 146, 140, 72)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(140, 170, 140, 42)
            visible: rig.hurt
        }
        Limb {
            art: "Fish"
            box: Qt.rect(110, 226, 212, 72)
            joint: Qt.point(210, 250)
            sway: 7
            beats: 4
            swing: 30
        }
        Limb {
            art: "Muzzle"
            box: Qt.rect(118, 202, 184, 52)
        }
    }
    Limb {
        art: "FlipperRight"
        box: Qt.rect(274, 304, 108, 94)
        joint: Qt.point(302, 330)
        sway: 6
        swing: -70
        beats: 2
    }
    Limb {
        art: "FlipperLeft"
        box: Qt.rect(38, 304, 108, 94)
        joint: Qt.point(118, 330)
        sway: -6
        swing: 70
        beats: 2
    }
}

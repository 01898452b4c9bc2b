import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/OldEcho/"
    width: 559
    height: 559
    crown: 27
    hover: 8
    pace: 3000
    shadowWidth: 440

    Limb {
        art: "WingRight"
        box: Qt.rect(340, 130, 234, 394)
        joint: Qt.point(359, 301)
        sway: 6
        swing: 26
    }
    Limb {
        art: "WingLeft"
        box: Qt.rect(-16, 130, 234, 394)
        joint: Qt.point(200, 301)
        sway: -6
        swing: -26
    }
    Limb {
        art: "Body"
        box: Qt.rect(114, 237, 330, 319)
    }
    Limb {
        art: "Head"
        box: Qt.rect(146, 109, 266, 223)
        joint: Qt.point(279, 306)
        sway: 2
        bob: 3
        Limb {
            art: "HornRight"
            box: Qt.rect(317, -5, 200, 215)
            joint: Qt.point(351, 176)
            sway: 4
            swing: 16
            beats: 2
            pulse: 0.03
            z: -1
        }
        Limb {
            art: "HornLeft"
            box: Qt.rect(43, -5, 200, 215)
            joint: Qt.point(207, 176)
            sway: -4
            swing: -16
            beats: 2
            pulse: 0.03
            z: -1
        }
        Limb {
            art: "Face"
            box: Qt.rect(146, 152, 266, 122)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(197, 189, 165, 56)
            visible: rig.hurt
        }
    }
    Limb {
        art: "SoundRight"
        box: Qt.rect(468, -27, 96, 96)
        joint: Qt.point(426, 80)
        pulse: 0.13
        beats: 3
    }
    Limb {
        art: "SoundLeft"
        box: Qt.rect(-5, -27, 96, 96)
        joint: Qt.point(133, 80)
        pulse: 0.13
        beats: 3
    }
}

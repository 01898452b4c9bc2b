import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/SealCoach/"
    crown: 92
    pace: 1600
    shadowWidth: 290

    Limb {
        art: "Tail"
        box: Qt.rect(282, 254, 118, 156)
        joint: Qt.point(300, 380)
        sway: 8
        beats: 2
        swing: -20
    }
    Limb {
        art: "Body"
        box: Qt.rect(92, 88, 276, 332)
        Limb {
            art: "Face"
            box: Qt.rect(136, 160, 148, 46)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(144, 162, 132, 42)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Megaphone"
        box: Qt.rect(8, 160, 150, 186)
        joint: Qt.point(134, 322)
        sway: 4
        beats: 3
        swing: 22
    }
}

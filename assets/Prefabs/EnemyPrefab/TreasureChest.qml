import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/TreasureChest/"
    crown: 86
    pace: 1700
    shadowWidth: 280

    Limb {
        art: "LegRight"
        box: Qt.rect(246, 332, 82, 92)
        joint: Qt.point(264, 350)
        sway: 4
        beats: 2
    }
    Limb {
        art: "LegLeft"
        box: Qt.rect(92, 332, 82, 92)
        joint: Qt.point(156, 350)
        sway: -4
        beats: 2
    }
    Limb {
        art: "Box"
        box: Qt.rect(80, 168, 260, 202)
    }
    Limb {
        art: "Tongue"
        box: Qt.rect(168, 232, 106, 140)
        joint: Qt.point(210, 250)
        sway: 8
        beats: 2
        swing: -24
    }
    Limb {
        art: "Lid"
        box: Qt.rect(80, 90, 260, 142)
        joint: Qt.point(326, 200)
        sway: 3
        bob: 3
        beats: 2
        swing: -13
        Limb {
            art: "Face"
            box: Qt.rect(134, 114, 152, 52)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(146, 118, 128, 42)
            visible: rig.hurt
        }
    }
}

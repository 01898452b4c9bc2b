import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/BatUmbrella/"
    crown: 48
    hover: 16
    pace: 2500
    shadowWidth: 250

    Limb {
        art: "Umbrella"
        box: Qt.rect(8, 36, 404, 204)
        joint: Qt.point(210, 260)
        sway: 5
        swing: 22
        pulse: 0.02
    }
    Limb {
        art: "Drips"
        box: Qt.rect(10, 242, 398, 86)
        joint: Qt.point(210, 260)
        bob: 12
        beats: 2
    }
    Limb {
        art: "Handle"
        box: Qt.rect(158, 316, 66, 96)
        joint: Qt.point(210, 300)
        sway: 5
    }
    Limb {
        art: "Body"
        box: Qt.rect(82, 146, 256, 220)
        Limb {
            art: "Face"
            box: Qt.rect(146, 236, 128, 40)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(154, 230, 112, 42)
            visible: rig.hurt
        }
    }
}

import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/RabbitWarrior/"
    crown: 56
    pace: 2500
    shadowWidth: 310

    Limb {
        art: "Body"
        box: Qt.rect(80, 212, 300, 212)
    }
    Limb {
        art: "EarLeft"
        box: Qt.rect(72, 42, 100, 126)
        joint: Qt.point(148, 146)
        sway: -4
        lag: 1
        swing: -22
    }
    Limb {
        art: "EarRight"
        box: Qt.rect(248, 62, 112, 106)
        joint: Qt.point(272, 146)
        sway: 6
        lag: 1.6
        swing: 26
    }
    Limb {
        art: "Head"
        box: Qt.rect(78, 82, 264, 206)
        joint: Qt.point(210, 268)
        sway: 2
        bob: 3
        lag: 0.6
        swing: 5
        Limb {
            art: "Face"
            box: Qt.rect(138, 182, 144, 46)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(146, 186, 128, 42)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Sword"
        box: Qt.rect(6, 32, 134, 368)
        joint: Qt.point(110, 280)
        sway: 2.5
        swing: 62
    }
}

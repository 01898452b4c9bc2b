import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/RabbitWizard/"
    crown: 28

    Limb {
        art: "Body"
        box: Qt.rect(98, 242, 236, 182)
    }
    Limb {
        art: "EarLeft"
        box: Qt.rect(72, 64, 92, 124)
        joint: Qt.point(140, 168)
        sway: -4
        lag: 1
        swing: -22
    }
    Limb {
        art: "EarRight"
        box: Qt.rect(256, 84, 108, 104)
        joint: Qt.point(280, 168)
        sway: 6
        lag: 1.6
        swing: 26
    }
    Limb {
        art: "Head"
        box: Qt.rect(70, 22, 280, 288)
        joint: Qt.point(210, 296)
        sway: 2
        bob: 3
        lag: 0.6
        swing: 5
        Limb {
            art: "Face"
            box: Qt.rect(144, 218, 132, 36)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(150, 210, 120, 42)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Staff"
        box: Qt.rect(-16, 92, 184, 330)
        joint: Qt.point(150, 300)
        sway: 3
        swing: 26
    }
}

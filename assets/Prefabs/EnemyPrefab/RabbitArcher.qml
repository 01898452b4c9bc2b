import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/RabbitArcher/"
    crown: 20
    pace: 1700

    Limb {
        art: "Quiver"
        box: Qt.rect(104, 172, 254, 220)
    }
    Limb {
        art: "Body"
        box: Qt.rect(122, 232, 178, 192)
    }
    Limb {
        art: "EarLeft"
        box: Qt.rect(126, 8, 80, 156)
        joint: Qt.point(176, 146)
        sway: -4
        lag: 1
        swing: -22
    }
    Limb {
        art: "EarRight"
        box: Qt.rect(214, 8, 80, 156)
        joint: Qt.point(244, 146)
        sway: 6
        lag: 1.6
        swing: 26
    }
    Limb {
        art: "Head"
        box: Qt.rect(100, 100, 236, 226)
        joint: Qt.point(210, 276)
        sway: 2
        bob: 3
        lag: 0.6
        swing: 5
        Limb {
            art: "Face"
            box: Qt.rect(144, 184, 132, 46)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(152, 186, 116, 42)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Bow"
        box: Qt.rect(2, 182, 176, 242)
        joint: Qt.point(158, 296)
        sway: 3
        swing: 28
    }
}

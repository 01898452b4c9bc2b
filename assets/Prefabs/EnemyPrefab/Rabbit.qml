import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/Rabbit/"
    crown: 30
    pace: 1900

    Limb {
        art: "Body"
        box: Qt.rect(98, 232, 256, 192)
    }
    Limb {
        art: "EarLeft"
        box: Qt.rect(116, 26, 82, 154)
        joint: Qt.point(170, 160)
        sway: -4
        lag: 1
        swing: -22
    }
    Limb {
        art: "EarRight"
        box: Qt.rect(222, 52, 118, 128)
        joint: Qt.point(250, 160)
        sway: 6
        lag: 1.6
        swing: 26
    }
    Limb {
        art: "Head"
        box: Qt.rect(70, 132, 280, 172)
        joint: Qt.point(210, 278)
        sway: 2
        bob: 3
        lag: 0.6
        swing: 5
        Limb {
            art: "Face"
            box: Qt.rect(142, 164, 136, 64)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(142, 184, 136, 42)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Carrot"
        box: Qt.rect(74, 242, 212, 130)
        joint: Qt.point(240, 345)
        sway: 3
        beats: 3
        swing: 45
    }
}

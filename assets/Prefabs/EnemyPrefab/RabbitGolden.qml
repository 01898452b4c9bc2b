import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/RabbitGolden/"
    crown: 44
    pace: 1400

    Limb {
        art: "Shine"
        box: Qt.rect(6, 46, 408, 408)
        joint: Qt.point(210, 250)
        pulse: 0.07
        beats: 2
    }
    Limb {
        art: "Body"
        box: Qt.rect(98, 232, 224, 192)
    }
    Limb {
        art: "EarLeft"
        box: Qt.rect(88, 40, 92, 142)
        joint: Qt.point(154, 160)
        sway: -4
        lag: 1
        swing: -22
    }
    Limb {
        art: "EarRight"
        box: Qt.rect(240, 40, 92, 142)
        joint: Qt.point(266, 160)
        sway: 6
        lag: 1.6
        swing: 26
    }
    Limb {
        art: "Head"
        box: Qt.rect(96, 34, 228, 260)
        joint: Qt.point(210, 272)
        sway: 2
        bob: 3
        lag: 0.6
        swing: 5
        Limb {
            art: "Face"
            box: Qt.rect(140, 186, 140, 30)
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(144, 180, 132, 42)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Egg"
        box: Qt.rect(118, 266, 184, 142)
        joint: Qt.point(210, 390)
        sway: 4
        beats: 2
        swing: -20
    }
}

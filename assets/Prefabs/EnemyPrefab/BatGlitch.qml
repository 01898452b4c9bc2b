import QtQuick
import "../Puppet"

Figure {
    folder: "Prefabs/EnemyPrefab/BatGlitch/"
    crown: 80
    hover: 24
    pace: 2100
    shadowWidth: 200

    Limb {
        art: "WingLeft"
        box: Qt.rect(-6, 122, 168, 172)
        joint: Qt.point(148, 236)
        sway: -16
        swing: -34
        beats: 3
    }
    Limb {
        art: "WingRight"
        box: Qt.rect(264, 146, 154, 146)
        joint: Qt.point(272, 236)
        sway: 9
        swing: 34
        beats: 4
    }
    Limb {
        art: "Echo"
        box: Qt.rect(100, 138, 220, 188)
        joint: Qt.point(210, 60)
        sway: 2.5
        beats: 9
    }
    Limb {
        art: "Feet"
        box: Qt.rect(152, 292, 116, 68)
        joint: Qt.point(210, 290)
        sway: 7
        beats: 2
    }
    Limb {
        art: "Body"
        box: Qt.rect(106, 72, 202, 260)
        Limb {
            art: "EyeLeft"
            box: Qt.rect(138, 170, 72, 72)
            joint: Qt.point(174, 206)
            sway: 170
            visible: !rig.hurt
        }
        Limb {
            art: "EyeRight"
            box: Qt.rect(210, 170, 72, 72)
            joint: Qt.point(246, 206)
            sway: 170
            lag: 2
            pulse: 0.12
            visible: !rig.hurt
        }
        Limb {
            art: "Ouch"
            box: Qt.rect(152, 184, 116, 42)
            visible: rig.hurt
        }
    }
    Limb {
        art: "Pixels"
        box: Qt.rect(86, 80, 270, 276)
        joint: Qt.point(210, 230)
        bob: 9
        beats: 5
    }
}

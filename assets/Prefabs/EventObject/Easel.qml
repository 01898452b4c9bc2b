import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Easel/"
    shadowWidth: 420

    Limb {
        art: "Stand"
        box: Qt.rect(76, 8, 268, 408)
    }
    Limb {
        art: "Portrait"
        box: Qt.rect(80, 24, 260, 280)
        joint: Qt.point(210, 290)
        swing: 9
    }
    Limb {
        art: "Rope"
        box: Qt.rect(2, 274, 416, 146)
    }
    Limb {
        art: "Sparkle"
        box: Qt.rect(54, 38, 306, 118)
        joint: Qt.point(340, 90)
        pulse: 0.1
        bob: 5
        beats: 2
    }
}

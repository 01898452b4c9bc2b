import QtQuick
import "../Puppet"

Prop {
    folder: "Prefabs/EventObject/Parcel/"
    shadowWidth: 360

    Limb {
        art: "Stump"
        box: Qt.rect(32, 268, 340, 154)
    }
    Limb {
        art: "Parcel"
        box: Qt.rect(116, 112, 188, 210)
        joint: Qt.point(210, 314)
        sway: 1.5
        beats: 2
        swing: 10
        Limb {
            art: "Note"
            box: Qt.rect(214, 166, 152, 128)
            joint: Qt.point(310, 208)
            sway: 7
            swing: -40
        }
    }
    Limb {
        art: "Sparkle"
        box: Qt.rect(74, 94, 262, 78)
        joint: Qt.point(94, 180)
        pulse: 0.1
        bob: 5
        beats: 2
    }
}

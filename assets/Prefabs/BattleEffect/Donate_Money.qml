import QtQuick
import Glimmercast
import Kit

// The banner of a donation, which pops out in a spray of coins.
BattleEffectObject {
    id: donation

    property alias text: line.text
    property real burst: 0

    width: 1125
    height: 140

    Repeater {
        model: 12
        Picture {
            readonly property real angle: index * Math.PI / 6 + 0.2
            x: (donation.width - width) / 2 + Math.cos(angle) * (160 + 360 * donation.burst)
            y: 30 + Math.sin(angle) * 190 * donation.burst + 170 * donation.burst * donation.burst
            width: 60 + index % 3 * 14
            height: width
            rotation: donation.burst * 200 * (index % 2 ? 1 : -1)
            opacity: Math.min(1, 3 * (1 - donation.burst))
            source: "ItemIcon/Item_Coin.svg"
        }
    }
    Rectangle {
        id: banner
        anchors.horizontalCenter: parent.horizontalCenter
        width: line.width + 200
        height: 124
        radius: 62
        border.color: Theme.gold
        border.width: 6
        color: Theme.ink

        Picture {
            x: -22
            y: -26
            width: 170
            height: 170
            rotation: -10
            source: "Live/Gift_4.svg"
        }
        Line {
            id: line
            x: 156
            width: Math.min(implicitWidth, 800)
            height: parent.height
            size: 46
            bold: true
            color: Theme.white
        }
    }
    SequentialAnimation {
        running: true
        ScriptAction {
            script: donation.PlayDonateMoney()
        }
        ParallelAnimation {
            NumberAnimation {
                target: banner
                property: "scale"
                from: 0
                to: 1
                duration: 380
                easing.type: Easing.OutBack
                easing.overshoot: 2.6
            }
            NumberAnimation {
                target: donation
                property: "burst"
                to: 1
                duration: 1100
                easing.type: Easing.OutQuad
            }
        }
        PauseAnimation {
            duration: 1300
        }
        NumberAnimation {
            target: banner
            property: "scale"
            to: 0
            duration: 220
            easing.type: Easing.InBack
        }
        ScriptAction {
            script: donation.OnEnterDestroy()
        }
    }
}

import QtQuick
import Glimmercast
import Kit

// A reaction that floats up along one of three trails, rocking or beating. Higher levels are larger.
BattleCommentIcon {
    id: reaction

    property string kind
    property int level
    property real sway: 0
    property real flown: 0

    trailAmount: 3
    styleAmount: 2

    Picture {
        id: picture
        x: -width / 2 + reaction.sway * (0.7 * Math.sin(reaction.flown * 6) - reaction.flown * (reaction.sway > 60 ? 1.6 : 0.5))
        y: -height / 2 - 520 * reaction.flown
        width: 84 + 14 * reaction.level
        height: width
        opacity: Math.min(1, 14 * reaction.flown, 3 * (1 - reaction.flown))
        source: "Live/" + reaction.kind + "_" + reaction.level + ".svg"
    }
    Clip {
        of: reaction
        trigger: "Trail1"
        PropertyAction {
            target: reaction
            property: "sway"
            value: 50
        }
    }
    Clip {
        of: reaction
        trigger: "Trail2"
        PropertyAction {
            target: reaction
            property: "sway"
            value: -55
        }
    }
    Clip {
        of: reaction
        trigger: "Trail3"
        PropertyAction {
            target: reaction
            property: "sway"
            value: 105
        }
    }
    Clip {
        of: reaction
        trigger: "Style1"
        loops: 3
        NumberAnimation {
            target: picture
            property: "rotation"
            to: 16
            duration: 380
            easing.type: Easing.InOutSine
        }
        NumberAnimation {
            target: picture
            property: "rotation"
            to: -16
            duration: 380
            easing.type: Easing.InOutSine
        }
    }
    Clip {
        of: reaction
        trigger: "Style2"
        loops: 4
        NumberAnimation {
            target: picture
            property: "scale"
            to: 0.8
            duration: 380
        }
        NumberAnimation {
            target: picture
            property: "scale"
            to: 1.05
            duration: 180
        }
    }
    SequentialAnimation {
        running: true
        NumberAnimation {
            target: reaction
            property: "flown"
            to: 1
            duration: 2300
            easing.type: Easing.OutSine
        }
        ScriptAction {
            script: reaction.OnEnterDestroy()
        }
    }
}

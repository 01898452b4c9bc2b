import QtQuick
import Glimmercast
import Kit

BattleUICard {
    id: card

    // A card that can be played stands a little higher.
    property real lift: card.Pressed ? -34 : card.Face.Greyed ? 8 : -8

    objectName: "OnClickCard"
    width: 276
    height: 368

    Item {
        id: body

        width: parent.width
        height: parent.height

        RuneCard {
            y: card.lift
            width: parent.width
            face: card.Face
        }
    }
    // Dealt from the draw pile on the right.
    ParallelAnimation {
        id: deal

        NumberAnimation {
            target: body
            property: "x"
            from: 900 - card.x
            to: 0
            duration: 420 - card.x / 5
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: body
            property: "scale"
            from: 0.3
            to: 1
            duration: 320
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: body
            property: "rotation"
            from: 20
            to: 0
            duration: 380
            easing.type: Easing.OutBack
        }
    }
    Clip {
        of: card
        trigger: "Enter_1"
        ScriptAction {
            script: deal.restart()
        }
    }
    Clip {
        of: card
        trigger: "Enter_2"
        ScriptAction {
            script: deal.restart()
        }
    }
    Clip {
        of: card
        trigger: "Enter_3"
        ScriptAction {
            script: deal.restart()
        }
    }
    Clip {
        of: card
        trigger: "Refuse"

        NumberAnimation {
            target: body
            property: "rotation"
            from: 7
            to: 0
            duration: 400
            easing.type: Easing.OutElastic
        }
    }
    Clip {
        of: card
        trigger: "Use"

        ScriptAction {
            script: deal.stop()
        }
        PropertyAction {
            target: card
            property: "z"
            value: 1
        }
        ParallelAnimation {
            NumberAnimation {
                target: body
                property: "x"
                to: (424 - card.x) * 0.7
                duration: 280
                easing.type: Easing.InQuad
            }
            NumberAnimation {
                target: body
                property: "y"
                to: -620
                duration: 280
                easing.type: Easing.OutQuad
            }
            NumberAnimation {
                target: body
                property: "rotation"
                to: (424 - card.x) / 18
                duration: 280
            }
            NumberAnimation {
                target: body
                property: "scale"
                from: 1.15
                to: 0.5
                duration: 280
                easing.type: Easing.InQuad
            }
            NumberAnimation {
                target: body
                property: "opacity"
                to: 0
                duration: 280
                easing.type: Easing.InQuart
            }
        }
        ScriptAction {
            script: card.OnEnterDestroy()
        }
    }

    Behavior on lift  {
        NumberAnimation {
            duration: 160
            easing.type: Easing.OutBack
        }
    }
}

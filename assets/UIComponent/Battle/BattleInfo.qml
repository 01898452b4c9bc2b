import QtQuick
import Glimmercast
import Kit

BattleInformation {
    id: message

    readonly property real start: (atPlayer ? 0 : 185) + (lane % 3 - 1) * 74

    x: (lane % 3 - 1) * 24
    z: 1

    // A hit stays on one line however long its number, and shrinks rather than wrap.
    Label {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 420)
        text: message.info
        size: (message.hurts ? 70 : 56) * (message.atPlayer ? 1.25 : 1)
        minSize: message.hurts ? 40 : 0
        maxLines: message.hurts ? 1 : 0
        lineHeight: 1.05
        align: Qt.AlignCenter
        bold: true
        color: !message.hurts ? Qt.lighter(Theme.green, 1.45) : message.atPlayer ? Theme.red : Qt.lighter(Theme.gold, 1.2)
        outlineColor: message.hurts && message.atPlayer ? Theme.white : Theme.black
        outlineWidth: 9
    }
    ParallelAnimation {
        running: true

        NumberAnimation {
            target: message
            property: "scale"
            from: 1.8
            to: 1
            duration: 200
            easing.type: Easing.OutBack
        }
        NumberAnimation {
            target: message
            property: "y"
            from: message.start
            to: message.start - 70
            duration: 950
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 720
            }
            NumberAnimation {
                target: message
                property: "opacity"
                to: 0
                duration: 230
            }
            ScriptAction {
                script: message.OnEnterDestroy()
            }
        }
    }
}

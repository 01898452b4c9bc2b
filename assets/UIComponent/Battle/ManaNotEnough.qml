import QtQuick
import Glimmercast
import Kit

Element {
    id: marker

    Chip {
        anchors.centerIn: parent
        picture: "BattleUI/Mana.svg"
        textId: 10201
        size: 38
        color: Theme.red
    }
    SequentialAnimation {
        running: true

        NumberAnimation {
            target: marker
            property: "y"
            from: 60
            to: 0
            duration: 200
            easing.type: Easing.OutBack
        }
        PauseAnimation {
            duration: 400
        }
        NumberAnimation {
            target: marker
            property: "opacity"
            to: 0
            duration: 200
        }
        ScriptAction {
            script: marker.OnEnterDestroy()
        }
    }
}

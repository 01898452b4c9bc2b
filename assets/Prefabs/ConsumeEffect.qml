import QtQuick
import Glimmercast
import Kit

// A gain or a cost that floats up and fades.
Element {
    id: effect

    property string kind
    property alias text: number.text

    Label {
        id: number

        x: -width / 2
        size: Theme.title
        bold: true
        color: effect.kind === "HP" ? Theme.red : effect.kind === "Money" ? Theme.gold : Theme.green
        outlineColor: Theme.night
        outlineWidth: 5
    }
    SequentialAnimation {
        running: true

        NumberAnimation {
            target: number
            property: "y"
            to: -160
            duration: 600
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: number
            property: "opacity"
            to: 0
            duration: 250
        }
        ScriptAction {
            script: effect.OnEnterDestroy()
        }
    }
}

import QtQuick
import Glimmercast
import Kit

// A change of the audience's excitement, beside the heart bar.
Element {
    id: change

    property alias text: number.text
    property bool rises

    Label {
        id: number
        y: -height / 2
        size: 64
        bold: true
        color: change.rises ? Theme.gold : Theme.white
        outlineColor: Theme.night
        outlineWidth: 6
    }
    // It has made way by the time that the next one may come.
    SequentialAnimation {
        running: true
        NumberAnimation {
            target: number
            property: "scale"
            from: 0.3
            to: 1
            duration: 150
            easing.type: Easing.OutBack
        }
        PauseAnimation {
            duration: 250
        }
        NumberAnimation {
            target: change
            property: "x"
            to: 130
            duration: 150
            easing.type: Easing.OutQuad
        }
        PauseAnimation {
            duration: 150
        }
        ParallelAnimation {
            NumberAnimation {
                target: change
                property: "y"
                to: change.rises ? -50 : 50
                duration: 200
            }
            NumberAnimation {
                target: change
                property: "opacity"
                to: 0
                duration: 200
            }
        }
        ScriptAction {
            script: change.OnEnterDestroy()
        }
    }
}

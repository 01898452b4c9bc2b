import QtQuick
import Glimmercast
import Kit

// A change of the audience's excitement, beside the heart bar.
Element {
    id: change

    property alias text: number.text
    property bool rises

    Label { id: number; y: -height / 2; size: 56; bold: true; color: change.rises ? Theme.gold : Theme.sky; outlineColor: Theme.night; outlineWidth: 6 }
    SequentialAnimation {
        running: true
        NumberAnimation { target: number; property: "scale"; from: 0.3; to: 1; duration: 180; easing.type: Easing.OutBack }
        PauseAnimation { duration: 250 }
        ParallelAnimation {
            NumberAnimation { target: change; property: "y"; to: change.rises ? -40 : 60; duration: 350 }
            NumberAnimation { target: change; property: "opacity"; to: 0; duration: 350 }
        }
        ScriptAction { script: change.OnEnterDestroy() }
    }
}

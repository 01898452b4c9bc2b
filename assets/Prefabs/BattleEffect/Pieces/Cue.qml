import QtQuick

// A moment of an effect, in milliseconds. Never the very first: the effect is told its target after it is made.
SequentialAnimation {
    id: cue

    property int at: 0

    signal reached

    running: true

    PauseAnimation {
        duration: Math.max(1, cue.at)
    }
    ScriptAction {
        script: cue.reached()
    }
}

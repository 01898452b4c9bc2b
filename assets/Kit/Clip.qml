import QtQuick
import Glimmercast

// A clip of an element's animator. It plays when the element sets its `trigger`, or for as long as its `flag` is set.
// A ScriptAction in it calls an operation at that moment; the last one is its end hook.
SequentialAnimation {
    id: clip

    property Element of
    property string trigger
    property string flag
    readonly property Connections listener: Connections {
        function onTriggered(name) {
            if (name === clip.trigger)
                clip.restart();
        }

        function onFlagChanged(name, value) {
            if (name === clip.flag)
                clip.running = value;
        }

        target: clip.of
    }
}

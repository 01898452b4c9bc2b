import QtQuick
import Glimmercast
import Kit

// Shows or hides one kind of level; grey while that kind is hidden.
Button {
    property string kind
    property var shown: []
    property bool on: shown.includes(kind)

    width: (parent.width - parent.spacing) / 2
    icon: on ? "visibility" : "visibility_off"
    color: on ? Theme.levelKinds[kind] : Theme.off
}

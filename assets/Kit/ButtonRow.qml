import QtQuick

// The answers at the foot of a dialog: give each button `width: parent.half`, or the whole width to a single one.
Row {
    readonly property real half: (width - spacing) / 2

    width: parent.width
    spacing: Theme.gap
}

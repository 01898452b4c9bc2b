import QtQuick

// Dims what lies behind a dialog or sheet, and takes the taps beside it.
Tappable {
    id: shade

    property alias color: veil.color

    anchors.fill: parent
    pressedScale: 1

    Rectangle {
        id: veil

        anchors.fill: parent
        color: Theme.shade

        NumberAnimation on opacity  {
            running: shade.visible
            from: 0
            to: 1
            duration: Theme.quick
        }
    }
}

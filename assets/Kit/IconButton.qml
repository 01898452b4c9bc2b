import QtQuick

// A glyph with a full touch target, on a disc when `fill` is set.
Tappable {
    property alias icon: glyph.name
    property alias color: glyph.color
    property alias size: glyph.size
    property alias fill: disc.color

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    pressedScale: 0.85

    Rectangle {
        id: disc

        anchors.centerIn: parent
        width: glyph.size * 1.55
        height: width
        radius: width / 2
        color: Theme.clear
    }
    Icon {
        id: glyph

        anchors.centerIn: parent
    }
}

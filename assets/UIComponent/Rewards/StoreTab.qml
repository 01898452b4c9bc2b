import QtQuick
import Kit

// One of the store's three tabs.
Tappable {
    id: tab

    property alias icon: glyph.name
    property alias textId: label.textId
    property alias dot: mark.visible
    property bool chosen

    width: parent.width / 3
    height: 150
    pressedScale: 1

    Rectangle {
        anchors.fill: parent
        color: tab.chosen ? Theme.ink : Qt.lighter(Theme.night, 1.08)
    }
    Rectangle {
        visible: tab.chosen
        width: parent.width
        height: 8
        color: Theme.gold
    }
    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        size: 56
        color: tab.chosen ? Theme.gold : Theme.lilac
    }
    Line {
        id: label
        x: 12
        y: 84
        width: parent.width - 24
        size: 40
        bold: true
        align: Qt.AlignCenter
        color: tab.chosen ? Theme.white : Theme.lilac
    }
    RedDot {
        id: mark
        visible: false
        x: parent.width / 2 + 24
        y: 16
    }
}

import QtQuick
import Kit

// A line of the settings, which leads somewhere or is a switch.
Tappable {
    id: row

    property alias icon: glyph.name
    property alias textId: label.textId
    property alias fixed: label.fixed
    property bool isSwitch: false
    property alias on: toggle.on
    property bool danger: false

    width: parent.width
    height: 144
    pressedScale: 0.98

    Icon {
        id: glyph
        x: 40
        height: parent.height
        color: row.danger ? Theme.red : Theme.violet
    }
    Line {
        id: label
        x: 136
        width: parent.width - 340
        height: parent.height
        size: 46
        color: row.danger ? Theme.red : Theme.ink
    }
    Toggle {
        id: toggle
        visible: row.isSwitch
        enabled: false
        x: parent.width - width - 34
        anchors.verticalCenter: parent.verticalCenter
    }
    Icon {
        visible: !row.isSwitch
        x: parent.width - 100
        height: parent.height
        name: "chevron_right"
        color: Theme.muted
    }
}

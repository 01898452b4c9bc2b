import QtQuick
import Glimmercast
import Kit

Tappable {
    id: tab

    property alias icon: glyph.name
    property alias textId: label.textId
    property bool selected: false

    height: 140

    Row {
        anchors.centerIn: parent
        spacing: 14

        Icon {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            size: 54
            color: label.color
        }
        Label {
            id: label
            bold: true
            color: tab.selected ? Theme.pink : Theme.muted
        }
    }
    Rectangle {
        visible: tab.selected
        anchors.bottom: parent.bottom
        x: 40
        width: parent.width - 80
        height: 10
        radius: 5
        color: Theme.pink
    }
}

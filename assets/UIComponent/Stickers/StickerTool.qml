import QtQuick
import Glimmercast
import Kit

// A round button over a picture that adds a sticker; ticked while that sticker is `placed`.
Tappable {
    id: tool

    property alias icon: glyph.name
    property alias textId: caption.textId
    property color tone: Theme.violet
    property bool placed

    width: 206
    height: 220
    pressedScale: 0.9
    opacity: enabled ? 1 : 0.5

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 150
        height: 150
        radius: 75
        color: tool.tone
        border.color: Theme.white
        border.width: 6

        Icon {
            id: glyph
            anchors.centerIn: parent
            size: 80
            color: Theme.white
        }
        Rectangle {
            visible: tool.placed
            x: 104
            y: -6
            width: 56
            height: 56
            radius: 28
            color: Theme.white
            Icon {
                anchors.centerIn: parent
                name: "check_circle"
                size: 56
                color: Theme.green
            }
        }
    }
    Line {
        id: caption
        y: 160
        width: parent.width
        size: 40
        bold: true
        align: Qt.AlignHCenter
        color: Theme.white
    }
}

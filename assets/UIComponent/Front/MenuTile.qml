import QtQuick
import Glimmercast
import Kit

Tappable {
    id: tile

    property alias icon: glyph.name
    property color tone
    property alias textId: name.textId
    property alias noteId: note.textId

    width: 505
    height: 440

    Panel {
        anchors.fill: parent
        radius: 48
    }
    Rectangle {
        x: 40
        y: 40
        width: 156
        height: 156
        radius: 48
        color: tile.tone
        Icon {
            id: glyph
            anchors.centerIn: parent
            size: 96
            color: Theme.white
        }
    }
    Line {
        id: name
        x: 40
        y: 222
        width: parent.width - 80
        size: Theme.large
        bold: true
    }
    Label {
        id: note
        x: 40
        y: 296
        width: parent.width - 80
        size: 40
        minSize: 32
        maxLines: 2
        color: Theme.muted
    }
}

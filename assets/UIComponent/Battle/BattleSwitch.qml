import QtQuick
import Kit

// A key of the player's bar: a glyph over a word, lit while it is on.
Tappable {
    id: key

    property alias icon: glyph.name
    property alias text: word.text
    property alias textId: word.textId
    property bool lit: false

    width: Theme.touch
    height: Theme.touch
    pressedScale: 0.88

    Rectangle {
        anchors.fill: parent
        anchors.margins: 5
        radius: 30
        color: key.lit ? Theme.pink : Theme.dusk
    }
    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        size: 58
        color: Theme.white
    }
    Line {
        id: word
        x: 12
        y: 68
        width: parent.width - 24
        height: 40
        size: 30
        bold: true
        align: Qt.AlignCenter
        color: Theme.white
    }
}

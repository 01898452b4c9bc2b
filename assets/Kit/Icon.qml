import QtQuick
import Glimmercast

// A glyph of the icon font, by its name: "favorite", "arrow_back".
StyledText {
    id: icon

    property alias name: icon.text

    glyph: true
    size: 64
    lineHeight: 1
    align: Qt.AlignCenter
    color: Theme.ink
}

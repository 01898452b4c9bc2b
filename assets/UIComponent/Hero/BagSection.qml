import QtQuick
import Glimmercast
import Kit

// The title of a section of the bag.
Item {
    property alias icon: glyph.name
    property alias text: label.text

    height: label.height + 50

    Icon {
        id: glyph
        x: 16
        y: 36
        size: 56
        color: Theme.gold
    }
    Label {
        id: label
        x: 92
        y: 30
        width: parent.width - 110
        size: Theme.large
        color: Theme.white
    }
}

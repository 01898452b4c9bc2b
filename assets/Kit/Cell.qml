import QtQuick
import Glimmercast

// A square tile with the picture of an item, piece of equipment or rune, its `amount` and its `level`.
Rectangle {
    id: cell

    property alias source: picture.source
    property alias gray: picture.gray
    property string amount
    property string level
    property int size: 200
    property bool dark: true
    property bool selected: false

    implicitWidth: size
    implicitHeight: size
    radius: size / 6
    color: dark ? Theme.dusk : Theme.mist
    border.color: Theme.gold
    border.width: selected ? 8 : 0

    Picture {
        id: picture

        anchors.fill: parent
        anchors.margins: cell.size / 10
    }
    Chip {
        visible: cell.level !== ""
        x: -6
        y: -6
        text: cell.level
        size: 30
        color: Theme.gold
        textColor: Theme.night
    }
    Chip {
        visible: cell.amount !== ""
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -6
        text: cell.amount
        color: Theme.night
    }
}

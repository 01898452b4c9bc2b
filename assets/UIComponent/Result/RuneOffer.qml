import QtQuick
import Glimmercast
import Kit

// One of a level-up's runes: its card, name and description.
Tappable {
    id: offer

    property var option
    property bool selected

    x: 60
    width: 1005
    height: 430
    pressedScale: 0.98

    Panel {
        anchors.fill: parent
        color: offer.selected ? Theme.dusk : Theme.ink
        border.color: Theme.gold
        border.width: offer.selected ? 8 : 0
    }
    RuneCard {
        id: card
        x: 44
        anchors.verticalCenter: parent.verticalCenter
        width: 250
        face: offer.option.face
    }
    Line {
        x: 330
        y: 40
        width: 570
        text: offer.option.Name
        size: 54
        bold: true
        color: offer.selected ? Theme.gold : Theme.white
    }
    Label {
        x: 330
        y: 124
        width: 635
        height: 280
        text: offer.option.Content
        minSize: 30
        color: Theme.paper
    }
    Icon {
        visible: offer.selected
        x: parent.width - 100
        y: 30
        name: "check_circle"
        size: 72
        color: Theme.gold
    }

    NumberAnimation on x  {
        running: offer.visible
        from: 1125
        to: 60
        duration: Theme.slide
        easing.type: Easing.OutCubic
    }
}

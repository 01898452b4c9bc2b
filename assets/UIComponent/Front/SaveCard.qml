import QtQuick
import Glimmercast
import Kit

// One of the two records that the player may go on with.
Tappable {
    id: card

    property var record
    property alias icon: glyph.name
    property alias textId: place.textId

    width: parent.width
    height: 300
    pressedScale: 0.97

    Panel {
        anchors.fill: parent
        color: Theme.paper
        border.color: Theme.mist
        border.width: 4
    }
    Icon {
        id: glyph
        x: 36
        height: parent.height
        size: 110
        color: Theme.violet
    }
    Column {
        x: 180
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 210
        spacing: 6

        Line {
            id: place
            width: parent.width
            size: Theme.caption
            bold: true
            color: Theme.pink
        }
        Line {
            width: parent.width
            text: card.record.Name
            size: Theme.large
            bold: true
        }
        Row {
            spacing: 16
            Chip {
                text: card.record.Level
            }
            Chip {
                picture: "ItemIcon/Item_Coin.svg"
                text: card.record.Coin
                color: Theme.ink
            }
        }
        Line {
            width: parent.width
            text: card.record.LastSaveTime
            size: 38
            color: Theme.muted
        }
    }
}

import QtQuick
import Glimmercast
import Kit

// A gift or a side-story pack.
Tappable {
    id: tile

    property var product

    pressedScale: 0.98

    Panel {
        anchors.fill: parent
        color: Theme.night
        border.color: Theme.gold
        border.width: tile.product.IsFree ? 5 : 0
    }
    Item {
        x: 24
        width: 380
        height: parent.height

        Rays {
            visible: tile.product.IsFree
            width: 470
        }
        Picture {
            anchors.centerIn: parent
            width: 360
            height: 360
            source: tile.product.ItemImage
            opacity: tile.product.IsSoldOut ? 0.45 : 1
        }
    }
    Row {
        x: 24
        y: 24

        Chip {
            visible: tile.product.IsLimited
            textId: 158
            color: Theme.pink
        }
        Chip {
            visible: tile.product.IsFree
            textId: 14604
            color: Theme.green
        }
        Chip {
            visible: tile.product.IsSoldOut
            textId: 114
            color: Theme.dusk
        }
    }
    Column {
        x: 430
        y: (parent.height - 146 - height) / 2
        width: parent.width - x - 36
        spacing: 12

        Line {
            width: parent.width
            textId: tile.product.TitleID
            size: 52
            bold: true
            color: Theme.white
        }
        Label {
            width: parent.width
            textId: tile.product.ContentID
            minSize: 34
            size: tile.height > 560 ? 42 : 40
            maxLines: tile.height > 560 ? 6 : 4
            lineHeight: 1.22
            color: Theme.lilac
        }
    }
    Chip {
        x: 430
        y: parent.height - height - 36
        width: parent.width - x - 36
        height: 110
        text: tile.product.Price
        size: 44
        color: tile.product.IsSoldOut ? Theme.ink : tile.product.IsFree ? Theme.gold : Theme.pink
        textColor: tile.product.IsSoldOut ? Theme.lilac : tile.product.IsFree ? Theme.night : Theme.white
    }
}

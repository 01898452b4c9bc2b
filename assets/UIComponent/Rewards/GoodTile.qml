import QtQuick
import Glimmercast
import Kit

// A good on the coin shop's shelf.
Tappable {
    id: tile

    property var good

    height: 690

    Panel {
        anchors.fill: parent
        color: Theme.night
    }
    Panel {
        x: 12
        y: 12
        width: parent.width - 24
        height: 250
        radius: Theme.radius - 10
        opacity: tile.good.SoldOutTag ? 0.45 : 1
        gradient: Gradient {
            GradientStop {
                position: 0
                color: tile.good.HotTag ? Theme.pink : Theme.violet
            }
            GradientStop {
                position: 1
                color: Theme.dusk
            }
        }

        Picture {
            anchors.centerIn: parent
            width: 215
            height: 215
            source: tile.good.ItemImage
            gray: tile.good.SoldOutTag
        }
        Cell {
            visible: source != ""
            x: parent.width - 96
            y: 12
            size: 84
            color: Theme.night
            source: tile.good.EquipmentIndicator
        }
    }
    GoodTags {
        x: 24
        y: 24
        good: tile.good
    }
    Line {
        x: 24
        y: 274
        width: parent.width - 48
        text: tile.good.ProductName
        size: 44
        bold: true
        align: Qt.AlignCenter
        color: Theme.white
    }
    Label {
        x: 24
        y: 338
        width: parent.width - 48
        height: 230
        text: tile.good.ProductContent
        size: 40
        minSize: 32
        lineHeight: 1.2
        align: Qt.AlignHCenter
        color: Theme.lilac
    }
    Chip {
        visible: tile.good.PriceOnTile
        x: 24
        y: parent.height - height - 24
        width: parent.width - 48
        height: 88
        picture: tile.good.SoldOutTag ? "" : "ItemIcon/Item_Coin.svg"
        text: tile.good.Price
        size: 46
        color: tile.good.SoldOutTag ? Theme.ink : Theme.dusk
        textColor: tile.good.SoldOutTag ? Theme.lilac : Theme.gold
    }
}

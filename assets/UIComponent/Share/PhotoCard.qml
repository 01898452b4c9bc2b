import QtQuick
import Glimmercast
import Kit

// A photo of the gallery, with its wait and what it pays.
Tappable {
    id: card

    property var photo
    property bool selected

    signal deleted

    objectName: "OnClickSelect"

    Panel {
        anchors.fill: parent
        color: card.selected ? Theme.pink : Theme.ink
    }
    Picture {
        x: 8
        y: 8
        width: parent.width - 16
        height: parent.height - 140
        radius: Theme.radius - 8
        fill: Picture.Crop
        source: card.photo.Background
    }
    Chip {
        visible: card.photo.HotObject || card.photo.HighlightObject
        x: 20
        y: 28
        icon: card.photo.HotObject ? "whatshot" : "star"
        textId: card.photo.HotObject ? 16010 : 16011
        size: 32
        color: card.photo.HotObject ? Theme.red : Theme.gold
        textColor: card.photo.HotObject ? Theme.white : Theme.night
    }
    Chip {
        x: 20
        y: parent.height - height - 144
        icon: "schedule"
        text: card.photo.WaitingTime
        color: Theme.shade
    }
    Chip {
        x: 4
        y: parent.height - 134
        picture: "ItemIcon/Item_Coin.svg"
        text: card.photo.Coin
        size: 40
        color: Theme.clear
    }
    Chip {
        x: 4
        y: parent.height - 76
        picture: "ItemIcon/Item_Subscribe.svg"
        text: card.photo.Subscriber
        size: 40
        color: Theme.clear
    }
    IconButton {
        objectName: "OnClickDelete"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        icon: "delete"
        size: 56
        color: Theme.alpha(Theme.white, 0.7)
        onTapped: card.deleted()
    }
}

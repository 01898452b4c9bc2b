import QtQuick
import Glimmercast
import Kit

// Whom a notification comes from, with a badge for its `kind`.
Avatar {
    id: sender

    property string kind
    readonly property var badges: ({
            "Message": ["chat_bubble", Theme.sky],
            "Post": ["article", Theme.violet],
            "Item": ["card_giftcard", Theme.gold],
            "Reward": ["card_giftcard", Theme.gold],
            "Equipment": ["shield", Theme.green],
            "Rune": ["style", Theme.violet],
            "Battle": ["videocam", Theme.pink],
            "Side": ["videocam", Theme.orange]
        })
    readonly property var badge: badges[kind] ?? ["notifications", Theme.muted]

    size: 136

    Rectangle {
        x: 86
        y: 86
        width: 62
        height: 62
        radius: 31
        color: sender.badge[1]
        border.color: Theme.white
        border.width: 5

        Icon {
            anchors.centerIn: parent
            name: sender.badge[0]
            size: 32
            color: Theme.white
        }
    }
}

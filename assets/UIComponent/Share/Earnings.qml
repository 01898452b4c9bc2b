import QtQuick
import Glimmercast
import Kit

// The coins, subscribers and drops of the photo on show.
Panel {
    id: earnings

    required property ShareStory story
    readonly property bool done: story.pageStatus === ShareStory.Done

    height: 300
    dark: true
    border.color: Theme.gold
    border.width: done ? 6 : 0

    Line {
        x: 40
        y: 22
        width: drops.x - x
        height: 64
        textId: 16006 + earnings.story.pageStatus
        size: 40
        bold: true
        color: earnings.done ? Theme.gold : Theme.lilac
    }
    Repeater {
        model: ["Coin", "Subscribe"]

        Item {
            y: 100 + 92 * index

            Picture {
                x: 40
                width: 76
                height: 76
                source: "ItemIcon/Item_" + modelData + ".svg"
            }
            Line {
                x: 136
                width: drops.x - x
                height: 76
                text: index === 0 ? earnings.story.Coin : earnings.story.Subscriber
                size: 56
                bold: true
                color: Theme.white
            }
        }
    }
    Row {
        id: drops

        x: parent.width - width - 40
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Repeater {
            model: earnings.story.Drops

            Cell {
                size: 190
                source: entry.picture
                amount: entry.probability
                selected: earnings.done
            }
        }
    }

    NumberAnimation on scale  {
        running: earnings.done
        from: 0.7
        to: 1
        duration: 2 * Theme.slide
        easing.type: Easing.OutBack
    }
}

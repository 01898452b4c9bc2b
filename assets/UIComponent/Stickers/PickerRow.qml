import QtQuick
import Glimmercast
import Kit

// A hashtag above its description, or a picture beside one.
Tappable {
    id: row

    property var choice
    readonly property bool isTag: choice.Title !== ""

    height: Math.max(220, words.height + 60)
    pressedScale: 0.98

    Panel {
        anchors.fill: parent
        color: Theme.paper
    }
    Cell {
        visible: !row.isTag
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        size: 176
        dark: false
        source: row.choice.ItemIcon
        amount: row.choice.CountText
    }
    Column {
        id: words
        x: row.isTag ? 36 : 232
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 100
        spacing: 16

        Rectangle {
            visible: row.isTag
            width: tag.width + 98
            height: tag.height + 20
            radius: 28
            color: row.choice.Background
            Line {
                id: tag
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 780)
                text: row.choice.Title
                size: Theme.large
                bold: true
                color: parent.color.g > 0.6 ? Theme.night : Theme.white
            }
        }
        Label {
            width: parent.width
            text: row.choice.Content
            size: 40
            color: Theme.muted
        }
    }
    Icon {
        x: parent.width - 92
        anchors.verticalCenter: parent.verticalCenter
        name: "add_circle"
        color: Theme.pink
    }
}

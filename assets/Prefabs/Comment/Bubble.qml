import QtQuick
import Glimmercast as Game
import Kit

// A viewer's speech bubble, as wide as its words. It slides in from the left and is pushed up by newer ones.
Game.CommentObject {
    id: bubble

    property color tone: Theme.black
    property string icon
    property real rise: bubble.Lift
    readonly property var nameColors: [Theme.sky, Theme.gold, Theme.green, Theme.orange, Theme.pink, Theme.lilac]
    readonly property color nameColor: nameColors[(bubble.Name.length + (bubble.Name.charCodeAt(0) || 0)) % nameColors.length]

    y: parent ? parent.height - height - rise : 0
    width: Math.max(name.width, comment.width) + 120
    height: name.height + comment.height + 12
    opacity: Math.min(1, 1.35 - rise / 420)

    Rectangle {
        anchors.fill: parent
        radius: 40
        color: Theme.alpha(bubble.tone, 0.58)
    }
    Game.Picture {
        x: 10
        y: 12
        width: 72
        height: 72
        radius: 36
        source: bubble.Portrait
    }
    Icon {
        visible: bubble.icon !== ""
        x: 56
        y: 56
        name: bubble.icon
        size: 36
        color: Theme.white
    }
    Label {
        id: name
        x: 90
        y: 5
        text: bubble.Name
        size: 30
        lineHeight: 1.2
        bold: true
        color: Qt.lighter(bubble.nameColor, 1.25)
    }
    Label {
        id: comment
        x: 90
        y: name.y + name.height
        width: Math.min(implicitWidth, 560)
        text: bubble.Comment
        size: 40
        lineHeight: 1.22
        color: Theme.white
    }

    NumberAnimation on x  {
        from: -260
        to: 0
        duration: Theme.slide
        easing.type: Easing.OutCubic
    }
    Behavior on rise  {
        NumberAnimation {
            duration: Theme.slide
            easing.type: Easing.OutCubic
        }
    }
}

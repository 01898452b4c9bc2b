import QtQuick
import Glimmercast
import Kit

// The button of one kind of level, in its region's row. The story's calls for attention.
Tappable {
    id: pin

    property var button
    property point spot
    readonly property real row: button.rowLength * width
    readonly property bool calls: button.kind === "STORY" && !button.locked
    readonly property color tone: button.locked ? Theme.muted : Theme.levelKinds[button.kind]
    readonly property var glyphs: ({
            "STORY": "play_arrow",
            "WEEKLYMISSION": "emoji_events",
            "DAILYMISSION": "wb_sunny",
            "SIDESTORY": "mail",
            "NEWYEARSTORY": "celebration",
            "EVENTDAILYMISSION": "local_activity",
            "PRIDEPARADE": "looks",
            "PANDEMIC": "masks"
        })

    x: Math.max(10, Math.min(spot.x - row / 2, 1115 - row)) + button.place * width
    y: spot.y - 50
    width: 156
    height: 200
    pressedScale: 0.88

    Item {
        objectName: "WeeklyPin"
        visible: pin.button.kind === "WEEKLYMISSION"
        anchors.fill: parent
    }
    Rectangle {
        visible: pin.calls
        anchors.centerIn: disc
        width: 140
        height: 140
        radius: 70
        color: Theme.white
        opacity: 1.9 - scale
        NumberAnimation on scale  {
            running: pin.visible && pin.calls
            from: 1
            to: 1.9
            duration: 1400
            loops: Animation.Infinite
            easing.type: Easing.OutQuad
        }
    }
    Rectangle {
        x: disc.x
        y: 10
        width: 140
        height: 140
        radius: 70
        color: Theme.alpha(Theme.night, 0.3)
    }
    Rectangle {
        id: disc
        x: 8
        width: 140
        height: 140
        radius: 70
        color: pin.tone
        border.color: Theme.white
        border.width: 9
        Icon {
            anchors.centerIn: parent
            name: pin.button.locked ? "lock" : pin.glyphs[pin.button.kind]
            size: pin.calls ? 100 : 76
            color: Theme.white
        }
    }
    Rectangle {
        x: 3
        y: 128
        width: 150
        height: 54
        radius: 27
        color: Theme.white
        Line {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            textId: 10640 + pin.button.levelType
            size: Theme.caption
            bold: true
            align: Qt.AlignCenter
            color: Qt.darker(pin.tone, 1.25)
        }
    }
}

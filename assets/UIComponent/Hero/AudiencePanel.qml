import QtQuick
import Glimmercast
import Kit

// Who the subscribers are, and the way to the level rewards.
Column {
    id: panel

    required property UIHeroInfo page
    readonly property var colors: [Theme.pink, Theme.sky, Theme.gold, Theme.green, Theme.orange]

    spacing: Theme.gap

    Tappable {
        id: rewards
        objectName: "OnClickLevelReward"
        width: parent.width
        height: 180
        pressedScale: 0.97
        onTapped: panel.page.OnClickLevelReward()

        Panel {
            anchors.fill: parent
            color: Theme.violet
        }
        Panel {
            id: shine
            visible: panel.page.AnalysisReddot
            anchors.fill: parent
            color: Theme.pink
            border.color: Theme.gold
            border.width: 8

            SequentialAnimation on opacity  {
                running: shine.visible
                loops: Animation.Infinite
                NumberAnimation {
                    to: 0.25
                    duration: 700
                    easing.type: Easing.InOutSine
                }
                NumberAnimation {
                    to: 1
                    duration: 700
                    easing.type: Easing.InOutSine
                }
            }
        }
        Picture {
            x: 30
            y: 20
            width: 140
            height: 140
            source: "ItemIcon/Item_GoldenChest.svg"
        }
        Line {
            x: 200
            y: 26
            width: 700
            height: 70
            textId: 11031
            size: Theme.large
            bold: true
            color: Theme.white
        }
        Line {
            x: 200
            y: 94
            width: 700
            height: 56
            textId: 11032
            size: 38
            color: Theme.mist
        }
        Icon {
            x: parent.width - 110
            height: parent.height
            name: "chevron_right"
            size: 80
            color: Theme.white
        }
        RedDot {
            visible: panel.page.AnalysisReddot
            x: parent.width - 56
            y: 22
        }
    }
    Panel {
        width: parent.width
        height: 230 + Math.max(rows.height, empty.visible ? 440 : 0)
        dark: true

        Picture {
            x: 36
            y: 40
            width: 120
            height: 120
            source: "ItemIcon/Item_Subscribe.svg"
        }
        Line {
            x: 186
            y: 28
            width: 700
            height: 96
            text: panel.page.Subscriber
            size: 80
            bold: true
            color: Theme.white
        }
        Line {
            x: 186
            y: 118
            width: 700
            height: 54
            textId: 11030
            size: 38
            color: Theme.lilac
        }
        IconButton {
            objectName: "OnClickAnalysisInfo"
            x: parent.width - 140
            y: 40
            icon: "info_outline"
            color: Theme.lilac
            onTapped: panel.page.OnClickAnalysisInfo()
        }
        EmptyNote {
            id: empty
            visible: panel.page.SubscriberRatio.count === 0
            anchors.verticalCenterOffset: 80
            dark: true
            icon: "group_add"
            textId: 11033
        }
        Column {
            id: rows
            x: Theme.margin
            y: 210
            width: parent.width - 2 * Theme.margin

            Repeater {
                model: panel.page.SubscriberRatio

                Item {
                    id: row

                    readonly property color tone: panel.colors[index % 5]

                    width: rows.width
                    height: 140

                    Rectangle {
                        y: 12
                        width: 100
                        height: 100
                        radius: 50
                        color: Theme.alpha(row.tone, 0.2)

                        Icon {
                            anchors.centerIn: parent
                            name: ["thumb_down", "memory", "celebration", "school", "favorite", "paid", "restaurant", "directions_walk"][entry.type - 1]
                            size: 58
                            color: row.tone
                        }
                    }
                    Line {
                        x: 130
                        y: 6
                        width: 560
                        height: 64
                        text: entry.name
                        color: Theme.white
                    }
                    Line {
                        anchors.right: parent.right
                        y: 6
                        height: 64
                        text: entry.percent
                        bold: true
                        color: row.tone
                    }
                    Bar {
                        x: 130
                        y: 78
                        width: parent.width - 130
                        value: entry.fill
                        fill: row.tone
                    }
                }
            }
        }
    }
}

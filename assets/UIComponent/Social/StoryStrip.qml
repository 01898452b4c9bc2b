import QtQuick
import QtQuick.Shapes
import Glimmercast
import Kit

UINewsfeed_Stories {
    id: strip
    height: 310

    Rectangle {
        anchors.fill: parent
        color: Theme.white
    }
    Flickable {
        anchors.fill: parent
        contentWidth: Math.max(width, strip.StoryRoot.count * 236 + 276)
        flickableDirection: Flickable.HorizontalFlick

        Row {
            x: 20

            StoryCircle {
                objectName: "OnClickShareStory"
                source: strip.OwnAvatar
                textId: 10402
                ringed: strip.ShareProgress >= 0
                onTapped: strip.OnClickShareStory()

                Shape {
                    visible: strip.ShareProgress >= 0

                    ShapePath {
                        strokeColor: Theme.gold
                        strokeWidth: 10
                        fillColor: Theme.clear
                        capStyle: ShapePath.RoundCap

                        PathAngleArc {
                            centerX: 118
                            centerY: 128
                            radiusX: 93
                            radiusY: 93
                            startAngle: -90
                            sweepAngle: 360 * Math.max(0, strip.ShareProgress)
                        }
                    }
                }
                Rectangle {
                    visible: strip.Plus
                    x: 148
                    y: 158
                    width: 68
                    height: 68
                    radius: 34
                    color: Theme.sky
                    border.color: Theme.white
                    border.width: 6

                    Icon {
                        anchors.centerIn: parent
                        name: "add"
                        size: 48
                        color: Theme.white
                    }
                }
            }
            Repeater {
                model: strip.StoryRoot
                StoryCircle {
                    objectName: "OnClickItem"
                    source: entry.icon
                    text: entry.account
                    unread: entry.hasNew
                    onTapped: strip.OnClickItem(index, entry.hasNew, entry.newestIndex)
                }
            }
        }
    }
}

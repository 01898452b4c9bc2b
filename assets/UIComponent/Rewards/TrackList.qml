import QtQuick
import Glimmercast
import Kit

// The levels of a reward `track` along a winding road, with the general reward on the left and the second on the right.
Item {
    id: root

    required property var track
    property color reachedCircle: Theme.ember
    property color reachedText: Theme.white

    function swing(level) {
        return [0, -90, 0, 90][level % 4];
    }

    width: parent.width

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.night
            }
            GradientStop {
                position: 1
                color: Theme.ink
            }
        }
    }
    Chip {
        x: 240 - width / 2
        y: 20
        icon: "redeem"
        textId: 16500
        color: Theme.dusk
    }
    Chip {
        x: parent.width - 240 - width / 2
        y: 20
        icon: "stars"
        textId: 16501
    }
    List {
        id: list
        anchors.fill: parent
        anchors.topMargin: 96
        bottomMargin: 70
        model: root.track.ObjectList

        delegate: Item {
            id: node

            readonly property real swing: root.swing(entry.Level)

            width: list.width
            height: 290

            Item {
                x: node.width / 2 + node.swing
                y: node.height / 2

                Road {
                    dx: (root.swing(entry.Level - 1) - node.swing) / 2
                    dy: -parent.y
                    lit: !entry.IsLimited
                }
                Road {
                    visible: !entry.IsFinal
                    dx: (root.swing(entry.Level + 1) - node.swing) / 2
                    dy: parent.y
                    lit: root.track.ReachedLevel >= Math.min(entry.Level + 1, list.count - 1)
                }
                Loader {
                    anchors.centerIn: parent
                    sourceComponent: entry.IsFinal ? finalMark : body
                }
                Component {
                    id: finalMark
                    Item {
                        Rays {
                            visible: !entry.IsLimited
                            width: 420
                        }
                        Picture {
                            anchors.centerIn: parent
                            width: 260
                            height: 260
                            source: "PageBanner/Trophy.svg"
                        }
                    }
                }
                Component {
                    id: body
                    Item {
                        Rectangle {
                            anchors.centerIn: parent
                            width: 560
                            height: 10
                            color: entry.IsLimited ? Theme.dusk : Theme.alpha(Theme.gold, 0.55)
                        }
                        PrizeCell {
                            objectName: "OnClickGeneral:" + entry.Level
                            visible: source != ""
                            x: -320 - width / 2
                            y: -height / 2
                            source: entry.General.Icon
                            amount: entry.General.Text
                            ready: entry.General.Ready
                            claimed: entry.General.Tick
                            onTapped: root.track.OnClickGeneral(entry.Level)
                        }
                        PrizeCell {
                            objectName: "OnClickVIP:" + entry.Level
                            visible: source != ""
                            x: 320 - width / 2
                            y: -height / 2
                            color: Theme.violet
                            source: entry.VIP.Icon
                            amount: entry.VIP.Text
                            ready: entry.VIP.Ready
                            claimed: entry.VIP.Tick
                            onTapped: root.track.OnClickVIP(entry.Level)
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            width: 204
                            height: width
                            radius: width / 2
                            color: entry.IsLimited ? Theme.night : root.reachedCircle
                            border.color: entry.IsLimited ? Theme.dusk : Theme.gold
                            border.width: 10

                            Rectangle {
                                visible: entry.IsLimited
                                anchors.fill: parent
                                anchors.margins: 18
                                radius: width / 2
                                color: Theme.lilac
                            }
                            Label {
                                anchors.centerIn: parent
                                text: entry.LevelText
                                size: 34
                                lineHeight: 1.15
                                bold: true
                                align: Qt.AlignHCenter
                                color: entry.IsLimited ? Theme.ink : root.reachedText
                            }
                        }
                    }
                }
            }
        }
    }
    Connections {
        function onScrollRequested(index) {
            list.positionViewAtIndex(index, ListView.Center);
        }

        target: root.track
    }
}

import QtQuick
import Glimmercast
import Kit

UIMessageList {
    id: page
    isCache: true
    scrollRect: scroll

    Ground {
        color: Theme.white

        Header {
            id: header
            textId: 11700
        }
        EmptyNote {
            visible: page.ListRoot.count === 0
            icon: "forum"
            textId: 11701
        }
        Scroll {
            id: scroll
            visible: page.ListRoot.count > 0
            anchors.fill: parent
            anchors.topMargin: header.height
            spacing: 14.3

            Repeater {
                model: page.ListRoot

                Tappable {
                    id: row

                    readonly property bool counted: entry.unreadCount > 0
                    readonly property bool unread: counted || entry.isUnread

                    objectName: "OnClickMessageComponent"
                    x: 18
                    width: scroll.width - 36
                    height: 200
                    pressedScale: 0.98
                    onTapped: page.OnClickMessageComponent(index)

                    Panel {
                        anchors.fill: parent
                        color: row.unread ? Theme.blush : Theme.white
                    }
                    Avatar {
                        x: 24
                        anchors.verticalCenter: parent.verticalCenter
                        size: 152
                        source: entry.avatar
                    }
                    Column {
                        x: 208
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - (row.counted ? 140 : 30)
                        spacing: 6

                        Line {
                            width: parent.width
                            text: entry.account
                            size: 46
                            bold: true
                        }
                        Label {
                            width: parent.width
                            text: entry.previewContent
                            size: 40
                            maxLines: 1
                            color: row.unread ? Theme.ink : Theme.muted
                        }
                    }
                    Chip {
                        visible: row.counted
                        anchors.right: parent.right
                        anchors.rightMargin: 36
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.unreadCount
                        color: Theme.pink
                    }
                }
            }
            Item {
                visible: page.ReadMoreButton
                width: parent.width
                height: 170

                Button {
                    objectName: "OnClickReadMore"
                    anchors.centerIn: parent
                    quiet: true
                    color: Theme.violet
                    icon: "expand_more"
                    textId: 11702
                    onTapped: page.OnClickReadMore()
                }
            }
        }
    }
}

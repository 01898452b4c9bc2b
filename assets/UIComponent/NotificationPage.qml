import QtQuick
import Glimmercast
import Kit
import "Social"

NotificationPage {
    id: page

    Ground {
        color: Theme.white

        Header {
            id: header
            textId: 12400
        }
        EmptyNote {
            visible: page.newNotifObjectList.count + page.oldNotifObjectList.count === 0
            icon: "notifications_none"
            textId: 12403
        }
        Scroll {
            anchors.fill: parent
            anchors.topMargin: header.height
            spacing: 12

            Line {
                visible: page.newNotifObjectList.count > 0
                x: Theme.margin
                height: 70
                textId: 12401
                bold: true
                color: Theme.pink
            }
            Repeater {
                model: page.newNotifObjectList
                NoticeRow {
                    notice: entry
                    onTapped: page.OnClickNotification(true, index)
                }
            }
            Item {
                visible: page.oldNotifObjectList.count > 0
                width: parent.width
                height: 130

                Rectangle {
                    x: Theme.margin
                    y: 24
                    width: parent.width - 2 * x
                    height: 3
                    color: Theme.mist
                }
                Line {
                    x: Theme.margin
                    y: 54
                    height: 70
                    textId: 12402
                    bold: true
                    color: Theme.muted
                }
            }
            Repeater {
                model: page.oldNotifObjectList
                NoticeRow {
                    notice: entry
                    onTapped: page.OnClickNotification(false, index)
                }
            }
            Item {
                width: 1
                height: Theme.gap
            }
        }
    }
}

import QtQuick
import Glimmercast
import Kit

// A row of the notification page.
Tappable {
    id: row

    property var notice

    objectName: "OnClickNotification"
    x: 18
    width: 1089
    height: Math.max(196, words.height + 60)
    pressedScale: 0.98

    Panel {
        anchors.fill: parent
        color: row.notice.isRead ? Theme.white : Theme.blush
    }
    Sender {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        source: row.notice.accountImage
        kind: row.notice.kind
    }
    Label {
        id: words
        x: 204
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 90
        text: row.notice.content
    }
    Rectangle {
        visible: !row.notice.isRead
        x: parent.width - 60
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 13
        color: Theme.pink
    }
}

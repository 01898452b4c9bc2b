import QtQuick
import Glimmercast
import Kit

// A post. Its picture is painted only while it is near the visible part of `scrollView`.
UINewsfeed_Post {
    id: post

    property Flickable scrollView
    readonly property real reach: scrollView ? y + parent.y - scrollView.contentY : 0
    readonly property bool near: !scrollView || (reach < scrollView.height + 200 && reach + height > -1500)

    width: parent ? parent.width : 0
    height: column.height + 20
    content: words

    Rectangle {
        anchors.fill: parent
        color: Theme.white
    }
    Tappable {
        objectName: "OnClickPost"
        anchors.fill: parent
        enabled: post.enableClick
        pressedScale: 1
        onTapped: post.OnClickPost()
    }
    Column {
        id: column
        x: Theme.margin
        width: post.width - 2 * Theme.margin

        Item {
            width: parent.width
            height: 186

            Tappable {
                objectName: "OnClickAccount"
                y: 36
                width: author.x + author.width
                height: Theme.touch
                onTapped: post.OnClickAccount()

                Avatar {
                    source: post.avatar
                }
                Column {
                    id: author
                    x: 146
                    anchors.verticalCenter: parent.verticalCenter

                    Line {
                        width: Math.min(implicitWidth, 780)
                        text: post.postAcount
                        size: 46
                        bold: true
                    }
                    Line {
                        text: post.posttime
                        size: Theme.caption
                        color: Theme.muted
                    }
                }
            }
            Rectangle {
                visible: post.UnreadCircle
                anchors.right: parent.right
                y: 82
                width: 28
                height: 28
                radius: 14
                color: Theme.pink
            }
        }
        Label {
            id: words
            width: parent.width
            size: 44
            lineHeight: 1.36
        }
        Item {
            visible: post.postImage != ""
            width: parent.width
            height: 30 + picture.height

            Picture {
                id: picture
                y: 30
                width: parent.width
                height: width * 3 / 4
                source: post.near ? post.postImage : ""
                fill: Picture.Crop
                radius: Theme.radius
            }
        }
        Row {
            x: -24
            height: 140
            spacing: 15

            Tappable {
                objectName: "OnClickLike"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(Theme.touch, likes.x + likes.width)
                height: Theme.touch
                onTapped: post.OnClickLike()

                Rectangle {
                    id: ripple
                    anchors.centerIn: heart
                    width: 110
                    height: 110
                    radius: 55
                    color: Theme.pink
                    opacity: 0
                }
                Icon {
                    id: heart
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    name: post.Liked ? "favorite" : "favorite_border"
                    size: 70
                    color: post.Liked ? Theme.pink : Theme.ink
                }
                Label {
                    id: likes
                    x: 109
                    anchors.verticalCenter: parent.verticalCenter
                    text: post.LikeCount
                    bold: true
                    color: heart.color
                }
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: -20

                Repeater {
                    model: post.LikeMemberList
                    Avatar {
                        source: post.near ? entry : ""
                        size: 72
                        ring: Theme.white
                    }
                }
            }
            Icon {
                width: 110
                height: parent.height
                name: "chat_bubble_outline"
                size: 62
                align: Qt.AlignRight | Qt.AlignVCenter
                color: Theme.muted
            }
            Line {
                height: parent.height
                text: post.CommentCount
                color: Theme.muted
            }
            Icon {
                width: 110
                height: parent.height
                name: "repeat"
                size: 62
                align: Qt.AlignRight | Qt.AlignVCenter
                color: Theme.muted
            }
            Line {
                height: parent.height
                text: post.ShareCount
                color: Theme.muted
            }
        }
        Column {
            visible: post.CommentList.count > 0
            spacing: 11.5
            bottomPadding: 20

            Repeater {
                model: post.CommentList
                Label {
                    width: column.width
                    text: entry
                    size: 40
                }
            }
        }
    }
    Clip {
        of: post
        trigger: "Like"

        ParallelAnimation {
            NumberAnimation {
                target: heart
                property: "scale"
                from: 0.4
                to: 1
                duration: 380
                easing.type: Easing.OutBack
                easing.overshoot: 4
            }
            NumberAnimation {
                target: ripple
                property: "scale"
                from: 0.3
                to: 1.5
                duration: 380
                easing.type: Easing.OutCubic
            }
            NumberAnimation {
                target: ripple
                property: "opacity"
                from: post.Liked ? 0.5 : 0
                to: 0
                duration: 380
            }
        }
    }
}

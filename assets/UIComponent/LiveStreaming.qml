import QtQuick
import Glimmercast
import Kit

UILiveStreaming {
    id: page

    uiType: UIControllerBasic.Standalone
    isCache: true
    z: 13
    commentArea: chat
    iconArea: reactions
    bulletCommentArea: sky
    sensationArea: changes
    effectView: donations

    Item {
        id: sky
        y: 330
        width: parent.width
        height: parent.height - 1330
    }
    Rectangle {
        id: badge
        x: 36
        y: 48
        width: live.x + live.width + 28
        height: 84
        radius: 22
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Theme.red
            }
            GradientStop {
                position: 1
                color: Theme.pink
            }
        }

        Rectangle {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 12
            color: Theme.white
            SequentialAnimation on opacity  {
                running: page.visible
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
        Label {
            id: live
            x: 64
            anchors.verticalCenter: parent.verticalCenter
            textId: 11200
            size: 44
            bold: true
            color: Theme.white
        }
    }
    Chip {
        objectName: "ViewerCount"
        x: badge.x + badge.width + 16
        y: badge.y
        height: badge.height
        radius: badge.radius
        icon: "visibility"
        text: page.viewer
        size: 44
        color: Theme.alpha(Theme.black, 0.55)
    }
    Rectangle {
        id: gauge
        objectName: "HeartBar"
        x: 76
        y: 174
        width: 470
        height: 48
        radius: 24
        color: Theme.alpha(Theme.black, 0.55)

        Bar {
            anchors.fill: parent
            anchors.margins: 9
            anchors.leftMargin: 40
            value: page.HeartBar
            animated: false
            color: Theme.alpha(Theme.white, 0.16)
            fill: page.HeartBar >= 0.795 ? Theme.gold : page.HeartBar > 0.205 ? Theme.pink : Theme.sky

            Repeater {
                model: 4
                Rectangle {
                    x: parent.width * (index + 1) / 5 - 2
                    width: 4
                    height: parent.height
                    color: Theme.alpha(Theme.black, 0.35)
                }
            }
        }
        Picture {
            x: -52
            anchors.verticalCenter: parent.verticalCenter
            width: 112
            height: 112
            source: "Live/Heart_2.svg"
            SequentialAnimation on scale  {
                running: page.visible
                loops: Animation.Infinite
                NumberAnimation {
                    to: 1.16
                    duration: 130
                    easing.type: Easing.OutQuad
                }
                NumberAnimation {
                    to: 1
                    duration: 260
                }
                PauseAnimation {
                    duration: 700
                }
            }
        }
        Item {
            id: changes
            x: parent.width + 18
            y: parent.height / 2
        }
    }
    Item {
        id: feed
        property real lift: page.commentNode
        y: parent.height - 190 - lift
        width: parent.width

        Item {
            id: chat
            x: 30
            y: -height
            width: 680
            height: 340
        }
        Item {
            id: reactions
            x: parent.width - 105
            // Between battles they start lower, to fade before they reach an encounter's options.
            y: 140 - 0.42 * feed.lift
        }
        Behavior on lift  {
            NumberAnimation {
                duration: 2 * Theme.slide
                easing.type: Easing.OutCubic
            }
        }
    }
    Item {
        id: donations
        y: 270
        width: parent.width
    }
}

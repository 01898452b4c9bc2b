import QtQuick
import Glimmercast
import Kit

StoryPage {
    id: story

    // The glyph on the handle.
    property string icon: "favorite"

    slide: dialog

    SlideDialog {
        id: dialog
        objectName: "SlideDialog"
        anchors.centerIn: parent
        width: 925
        height: question.height + 350
        slideBarBack: bar

        Sticker {
        }
        Heading {
            id: question
            x: 50
            y: 55
            width: parent.width - 100
            text: dialog.Content
            size: 56
        }
        Line {
            visible: !dialog.isInteract
            y: bar.y + 100
            width: parent.width
            textId: 12201
            size: 40
            align: Qt.AlignHCenter
            color: Theme.muted
        }
        Bar {
            id: bar
            x: 100
            y: question.height + 160
            width: parent.width - 200
            height: 34
            value: dialog.valuePercentage
            animated: false
            color: Theme.mist

            Item {
                visible: dialog.isInteract
                x: bar.width * dialog.averagePercentage / 100

                Rectangle {
                    x: -5
                    y: -14
                    width: 10
                    height: 104
                    radius: 5
                    color: Theme.violet
                }
                Chip {
                    x: -width / 2
                    y: 88
                    textId: 12200
                }
                NumberAnimation on opacity  {
                    running: dialog.isInteract
                    from: 0
                    to: 1
                    duration: Theme.slide
                }
            }
            Item {
                x: bar.width * dialog.SlideIcon
                y: bar.height / 2

                Rectangle {
                    anchors.centerIn: parent
                    width: 116
                    height: 116
                    radius: 58
                    color: Theme.pink
                    border.color: Theme.white
                    border.width: 8
                }
                Icon {
                    anchors.centerIn: parent
                    name: story.icon
                    size: 62
                    color: Theme.white
                }
                Icon {
                    visible: dialog.dragBar
                    x: -width / 2
                    y: -100 - height / 2 - 30 * dialog.valuePercentage
                    name: story.icon
                    size: 90
                    detail: 2
                    scale: 1 + dialog.valuePercentage
                    color: Theme.pink
                    outlineColor: Theme.white
                    outlineWidth: 5
                }
            }
        }
        NumberAnimation on scale  {
            from: 0.8
            to: 1
            duration: Theme.slide
            easing.type: Easing.OutBack
        }
    }
}

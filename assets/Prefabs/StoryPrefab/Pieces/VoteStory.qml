import QtQuick
import Glimmercast
import Kit

StoryPage {
    vote: dialog

    VoteDialog {
        id: dialog
        anchors.centerIn: parent
        width: 925
        height: column.height + 110

        Sticker {
        }
        Column {
            id: column
            x: 50
            y: 55
            width: parent.width - 100
            spacing: 40

            Heading {
                width: parent.width
                text: dialog.Content
                size: 56
            }
            Row {
                spacing: 21

                VoteOption {
                    poll: dialog
                    width: 402
                    text: dialog.LeftOption
                    percentage: dialog.LeftPercentage
                    color: Theme.sky
                }
                VoteOption {
                    poll: dialog
                    width: 402
                    text: dialog.RightOption
                    percentage: dialog.RightPercentage
                    color: Theme.pink
                }
            }
            Row {
                spacing: 9

                Rectangle {
                    width: 816 * dialog.Left
                    height: 30
                    radius: 15
                    color: Theme.sky
                }
                Rectangle {
                    width: 816 * dialog.Right
                    height: 30
                    radius: 15
                    color: Theme.pink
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

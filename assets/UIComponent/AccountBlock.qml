import QtQuick
import Glimmercast
import Kit
import "Social"

UIAccountBlock {
    id: page
    uiType: UIControllerBasic.PopUp
    // No banner leads away from it.
    z: Theme.bannerLayer + 1
    questionCount: 4

    Ground {
        dark: true
        full: true

        IconButton {
            objectName: "Close"
            visible: !page.LastPage
            x: parent.width - 140
            y: 20
            icon: "close"
            color: Theme.muted
            onTapped: page.Close()
        }
        Item {
            id: emblem
            anchors.horizontalCenter: parent.horizontalCenter
            y: (parent.height - 1500) / 2
            width: 340
            height: 340

            Avatar {
                size: 340
                source: "AvatarIcon/Avatar10001.svg"
                ring: page.LastPage ? Theme.green : Theme.red
                opacity: page.LastPage ? 1 : 0.5
            }
            Rectangle {
                x: 220
                y: 220
                width: 140
                height: 140
                radius: 70
                color: page.LastPage ? Theme.green : Theme.red
                border.color: Theme.night
                border.width: 10

                Icon {
                    anchors.centerIn: parent
                    name: page.LastPage ? "lock_open" : "lock"
                    size: 72
                    color: Theme.white
                }
            }
        }
        Column {
            x: 80
            y: emblem.y + 410
            width: parent.width - 160
            spacing: 70

            Column {
                visible: !page.LastPage
                width: parent.width

                Label {
                    width: parent.width
                    textId: 12504
                    align: Qt.AlignHCenter
                    color: Theme.lilac
                }
                Line {
                    width: parent.width
                    height: 200
                    text: page.timerText
                    size: 160
                    bold: true
                    align: Qt.AlignCenter
                    color: Theme.red
                }
            }
            Column {
                visible: page.fisrtPage
                width: parent.width
                spacing: 50

                Heading {
                    width: parent.width
                    textId: 12500
                    color: Theme.white
                }
                Label {
                    width: parent.width
                    textId: 12501
                    align: Qt.AlignHCenter
                    color: Theme.lilac
                }
                Label {
                    width: parent.width
                    textId: 12502
                    align: Qt.AlignHCenter
                    color: Theme.white
                }
                Button {
                    objectName: "OnClickContinue"
                    width: parent.width
                    textId: 12503
                    onTapped: page.OnClickContinue()
                }
            }
            QuizCard {
                block: page
                number: 0
                textId: 12510
                rightOnTop: false
            }
            QuizCard {
                block: page
                number: 1
                textId: 12513
            }
            QuizCard {
                block: page
                number: 2
                textId: 12516
                rightOnTop: false
            }
            QuizCard {
                block: page
                number: 3
                textId: 12519
            }
            Column {
                visible: page.LastPage
                width: parent.width
                topPadding: 60
                spacing: 70

                Heading {
                    width: parent.width
                    textId: 12505
                    size: Theme.huge
                    color: Theme.white
                }
                Label {
                    width: parent.width
                    textId: 12506
                    size: 46
                    align: Qt.AlignHCenter
                    color: Theme.lilac
                }
                Button {
                    objectName: "Close"
                    width: parent.width
                    textId: 12507
                    color: Theme.green
                    onTapped: page.Close()
                }
            }
        }
    }
    ParallelAnimation {
        running: page.visible

        NumberAnimation {
            target: page
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.slide
        }
        NumberAnimation {
            target: emblem
            property: "scale"
            from: 2
            to: 1
            duration: 2 * Theme.slide
            easing.type: Easing.OutBounce
        }
    }
}

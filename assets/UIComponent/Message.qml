import QtQuick
import Glimmercast
import Kit
import "Social"

UIMessage {
    id: page
    uiType: UIControllerBasic.StackedNormal
    isCache: true
    dragListener: swipe
    messageScrollview: scroll
    replyHeight: 136 + replies.height + (page.OptionObjectList.count > 0 ? 30 : 0)
    eventHeight: 500

    Ground {
        full: true

        TitleBar {
            backName: "Close"
            onBack: page.Close()
        }
        Avatar {
            x: 140
            y: 28
            size: 104
            source: page.AccountAvatar
        }
        Line {
            x: 268
            width: 800
            height: Theme.topBar
            text: page.AccountName
            size: 54
            bold: true
        }
        DragFallbackReciever {
            id: swipe
            y: Theme.topBar
            width: parent.width
            height: bar.y - y

            Flickable {
                id: scroll
                anchors.fill: parent
                contentHeight: Math.max(height, bubbles.height + 140)
                flickableDirection: Flickable.VerticalFlick
                maximumFlickVelocity: 9000
                flickDeceleration: 4000
                clip: true

                Label {
                    visible: page.lastMessageIndex > 0
                    y: -60
                    width: scroll.width
                    textId: 10304
                    size: Theme.caption
                    align: Qt.AlignHCenter
                    color: Theme.muted
                }
                Column {
                    id: bubbles
                    y: 34
                    spacing: 10

                    Repeater {
                        model: page.MessageObjectList
                        Bubble {
                            width: scroll.width
                            line: entry
                            onAccountTapped: page.OnClickAccount(index)
                            onGiftTapped: page.OnClickGetGift(index)
                        }
                    }
                }
                Panel {
                    visible: page.TypingText
                    x: 150
                    y: bubbles.y + bubbles.height
                    width: 190
                    height: 90
                    radius: 45

                    Avatar {
                        x: -112
                        y: 5
                        size: 80
                        source: page.AccountAvatar
                    }
                    Spinner {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 40
                        size: 22
                        color: Theme.muted
                    }
                }
            }
        }
        Rectangle {
            id: bar
            y: options.y - height
            width: parent.width
            height: 170
            color: Theme.white

            Rectangle {
                width: parent.width
                height: 3
                color: Theme.mist
            }
            Tappable {
                objectName: "OnClickOption"
                x: 30
                y: 25
                width: buttons.x - x - 12
                height: Theme.touch
                pressedScale: 0.98
                onTapped: page.OnClickOption()

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.paper
                    border.color: page.OptionObjectList.count > 0 ? Theme.pink : Theme.mist
                    border.width: 4
                }
                Line {
                    x: 48
                    height: parent.height
                    textId: 10300
                    color: Theme.muted
                }
                Icon {
                    x: parent.width - 100
                    height: parent.height
                    name: "expand_less"
                    color: Theme.muted
                    rotation: 180 * page.TalkLayoutBackground
                }
            }
            Row {
                id: buttons
                x: parent.width - width - 18
                y: 25

                IconButton {
                    objectName: "OnClickEventButton"
                    visible: page.RedEnvelopeButton
                    icon: "mail"
                    size: 62
                    color: Theme.gold
                    fill: Theme.red
                    onTapped: page.OnClickEventButton()
                }
                IconButton {
                    objectName: "OnClickLike"
                    icon: "favorite"
                    size: 84
                    color: Theme.pink
                    onTapped: page.OnClickLike()
                }
            }
        }
        Rectangle {
            id: options
            visible: page.OptionLayout > 0
            y: parent.height - page.OptionLayout
            width: parent.width
            height: page.OptionLayout
            color: Theme.white

            Item {
                anchors.fill: parent
                opacity: page.TalkLayoutBackground

                Line {
                    visible: page.EventOptionViewObject || page.OptionObjectList.count > 0
                    width: parent.width
                    height: 70
                    textId: page.EventOptionViewObject ? 10303 : 10301
                    size: Theme.caption
                    bold: true
                    align: Qt.AlignCenter
                    color: Theme.muted
                }
                EmptyNote {
                    visible: !page.EventOptionViewObject && page.OptionObjectList.count === 0 && page.OptionLayout === page.eventHeight
                    icon: "mark_chat_read"
                    textId: 10302
                }
                Column {
                    id: replies
                    x: page.EventOptionViewObject ? parent.width : 0
                    y: 90
                    width: parent.width
                    opacity: page.EventOptionViewObject ? 0 : 1
                    spacing: 30

                    Repeater {
                        model: page.OptionObjectList

                        Tappable {
                            objectName: "OnSelectOption"
                            x: (replies.width - width) / 2
                            width: Math.max(reply.width, 240)
                            height: Math.max(reply.height, Theme.touch)
                            onTapped: page.OnSelectOption(index)

                            Rectangle {
                                anchors.fill: parent
                                radius: 60
                                color: Theme.blush
                                border.color: Theme.pink
                                border.width: 4
                            }
                            Speech {
                                id: reply
                                anchors.centerIn: parent
                                text: entry.text
                                longest: 900
                                color: Theme.clear
                            }
                        }
                    }
                }
                Row {
                    visible: page.EventOptionViewObject
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 84
                    spacing: Theme.gap

                    Repeater {
                        model: page.EventOptionContent

                        Tappable {
                            objectName: "OnClickEventCallback"
                            width: 334
                            height: 370
                            enabled: entry.isHeld
                            opacity: enabled ? 1 : 0.45
                            onTapped: page.OnClickEventCallback(entry.itemID)

                            Panel {
                                anchors.fill: parent
                                color: Theme.blush
                            }
                            Picture {
                                x: 67
                                y: 26
                                width: 200
                                height: 200
                                source: entry.itemIcon
                                gray: !entry.isHeld
                            }
                            Label {
                                x: 14
                                y: 240
                                width: parent.width - 28
                                height: 110
                                text: entry.itemText
                                size: 38
                                minSize: 28
                                bold: true
                                align: Qt.AlignCenter
                            }
                        }
                    }
                }
            }
        }
    }
}

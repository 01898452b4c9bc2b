import QtQuick
import Glimmercast
import Kit
import "Front"

UIHomePage {
    id: page

    readonly property color ground: dark ? Theme.night : Theme.white
    readonly property color strong: dark ? Theme.white : Theme.ink
    readonly property color rule: dark ? Theme.ink : Theme.mist

    uiType: UIControllerBasic.Standalone
    isCache: true

    Rectangle {
        width: parent.width
        height: Theme.topBar
        color: page.ground

        MouseArea {
            anchors.fill: parent
        }
        Picture {
            x: 36
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: 84
            source: "Front/Logo.svg"
        }
        Line {
            x: 134
            width: actions.x - x - 12
            height: parent.height
            textId: 11400
            size: 56
            minSize: 36
            dataList: [{
                    "LanguageID": TextAdjustment.English,
                    "MaxSize": 56
                }, {
                    "LanguageID": TextAdjustment.Chinese,
                    "MaxSize": 60
                }, {
                    "LanguageID": TextAdjustment.ChineseSimplified,
                    "MaxSize": 60
                }]
            bold: true
            color: page.strong
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter

            IconButton {
                objectName: "OnClickInfo"
                visible: page.InfoButton
                icon: "help_outline"
                color: page.strong
                onTapped: page.OnClickInfo()
            }
            Chip {
                anchors.verticalCenter: parent.verticalCenter
                picture: "ItemIcon/Item_Coin.svg"
                text: page.MoneyText
                size: Theme.body
                color: page.dark ? Theme.ink : Theme.paper
                textColor: page.strong
            }
            IconButton {
                objectName: "OnClickNotificationPage"
                icon: "notifications_none"
                size: 72
                color: page.strong
                onTapped: page.OnClickNotificationPage()
                RedDot {
                    visible: page.NotificationRedDot
                    x: 66
                    y: 20
                    border.color: page.ground
                }
            }
            IconButton {
                objectName: "OnClickMenu"
                icon: "menu"
                size: 72
                color: page.strong
                onTapped: page.OnClickMenu()
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            color: page.rule
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.tabBar
        color: page.ground

        Rectangle {
            width: parent.width
            height: 3
            color: page.rule
        }
        Row {
            HomeTab {
                objectName: "OnClickNews"
                home: page
                tab: "Newsfeed"
                icon: "home"
                textId: 11401
                dot: page.PostRedDot
                onTapped: page.OnClickNews()
            }
            HomeTab {
                objectName: "OnClickMessage"
                home: page
                tab: "Message"
                icon: "chat_bubble"
                textId: 11402
                dot: page.MessageRedDot
                onTapped: page.OnClickMessage()
            }
            HomeTab {
                objectName: "OnClickLiveStream"
                home: page
                tab: "LiveStreaming"
                icon: "videocam"
                textId: 11403
                prominent: true
                onTapped: page.OnClickLiveStream()
            }
            HomeTab {
                objectName: "OnClickCardDeck"
                home: page
                tab: "CardDeck"
                icon: "style"
                textId: 11404
                dot: page.CardDeckRedDot
                dotColor: page.CardDeckDotIsBlue ? Theme.sky : Theme.red
                onTapped: page.OnClickCardDeck()
            }
            HomeTab {
                objectName: "OnClickHeroInfo"
                home: page
                tab: "HeroInfo"
                icon: "person"
                textId: 11405
                dot: page.InfoPageRedDot
                onTapped: page.OnClickHeroInfo()
            }
            HomeTab {
                objectName: "OnClickStore"
                home: page
                tab: "StorePage"
                icon: "storefront"
                textId: 11406
                dot: page.StoreRedDot
                onTapped: page.OnClickStore()
            }
        }
    }
}

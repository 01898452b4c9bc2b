import QtQuick
import Glimmercast
import Kit

// A line of a chat: the player's on the right, anybody else's on the left.
Item {
    id: bubble

    property var line

    signal accountTapped
    signal giftTapped

    height: Math.max(body.height, 70) + 34

    Tappable {
        objectName: "OnClickAccount"
        visible: bubble.line.frame !== "PERIOD" && bubble.line.frame !== "EMPTY"
        x: bubble.line.isPlayer ? bubble.width - 138 : 18
        y: -8
        width: Theme.touch
        height: Theme.touch
        onTapped: bubble.accountTapped()

        Avatar {
            anchors.centerIn: parent
            size: 100
            source: bubble.line.avatar
        }
    }
    Loader {
        id: body
        x: bubble.line.frame === "PERIOD" ? (bubble.width - width) / 2 : bubble.line.isPlayer ? bubble.width - 150 - width : 150
        transformOrigin: bubble.line.isPlayer ? Item.TopRight : Item.TopLeft
        sourceComponent: ({
                "NORMAL": speech,
                "PHOTO": photo,
                "LIKE": heart,
                "PERIOD": period,
                "GIFT": gift
            })[bubble.line.frame] ?? null

        NumberAnimation on scale  {
            running: bubble.line.isFresh
            alwaysRunToEnd: true
            from: 0.5
            to: 1
            duration: Theme.slide
            easing.type: Easing.OutBack
        }
    }
    Component {
        id: speech

        Speech {
            text: bubble.line.text
            color: bubble.line.isPlayer ? Theme.pink : Theme.white
            textColor: bubble.line.isPlayer ? Theme.white : Theme.ink

            Rectangle {
                z: -1
                x: bubble.line.isPlayer ? parent.width - width : 0
                width: 52
                height: 52
                radius: 12
                color: parent.color
            }
        }
    }
    Component {
        id: photo
        Picture {
            width: 466
            height: 466
            source: bubble.line.picture
            fill: Picture.Crop
            radius: 44
        }
    }
    Component {
        id: heart
        Icon {
            name: "favorite"
            size: 150
            color: Theme.pink
        }
    }
    Component {
        id: period
        Chip {
            icon: "schedule"
            textId: 10305
            color: Theme.mist
            textColor: Theme.muted
        }
    }
    Component {
        id: gift

        Panel {
            width: 620
            height: 516
            radius: 44
            border.color: bubble.line.giftWaits ? Theme.gold : Theme.mist
            border.width: 5

            Rectangle {
                anchors.centerIn: prize
                width: 240
                height: 240
                radius: 120
                color: bubble.line.giftWaits ? Theme.alpha(Theme.gold, 0.22) : Theme.paper
            }
            Icon {
                x: 30
                y: 30
                name: "card_giftcard"
                color: bubble.line.giftWaits ? Theme.gold : Theme.muted
            }
            Picture {
                id: prize
                anchors.horizontalCenter: parent.horizontalCenter
                y: 58
                width: 190
                height: 190
                source: bubble.line.picture
            }
            Line {
                x: 30
                y: 282
                width: parent.width - 60
                height: 70
                text: bubble.line.text
                bold: true
                align: Qt.AlignCenter
            }
            Button {
                objectName: "OnClickGetGift"
                x: 40
                y: 364
                width: parent.width - 80
                height: Theme.touch
                enabled: bubble.line.giftWaits
                quiet: !enabled
                color: Theme.gold
                text: bubble.line.giftButtonText
                onTapped: bubble.giftTapped()
            }
        }
    }
}

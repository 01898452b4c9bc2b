import QtQuick
import Glimmercast
import Kit

UIBlacksmithResult {
    id: result

    // The outcome comes into view as the hammer lands.
    property real revealed: 1

    Scroll {
        anchors.fill: parent
        anchors.bottomMargin: 170
        padding: 30
        interactive: contentHeight > height

        Smithy {
            room: result.height

            Rays {
                visible: result.improved
                width: 520
                scale: result.revealed
            }
            Picture {
                id: piece
                anchors.fill: parent
                source: result.item.picture
                gray: result.broken && result.revealed > 0
            }
            Picture {
                visible: result.broken
                anchors.centerIn: parent
                width: 380
                height: 380
                opacity: result.revealed
                source: "Hero/Cracks.svg"
            }
            Picture {
                id: hammer
                x: 150
                y: -110
                width: 340
                height: 340
                transformOrigin: Item.BottomRight
                opacity: 1 - result.revealed
                source: "Hero/Hammer.svg"
            }
        }
        Heading {
            width: parent.width
            height: 150
            scale: result.revealed
            text: result.resultText
            size: Theme.huge
            align: Qt.AlignCenter
            color: result.improved ? Theme.gold : result.broken ? Theme.red : Theme.white
        }
        Card {
            opacity: result.revealed

            Line {
                width: parent.width
                text: result.equipmentResultTitle
                size: 38
                align: Qt.AlignCenter
                color: Theme.lilac
            }
            Heading {
                width: parent.width
                text: result.item.name
                size: 54
                color: Theme.white
            }
            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                text: result.levelText
                size: 40
                color: result.improved ? Theme.green : Theme.dusk
            }
            Label {
                width: parent.width
                text: result.item.intro
                size: 40
                align: Qt.AlignHCenter
                color: Theme.lilac
            }
            Bonuses {
                visible: !result.broken
                model: result.attributeArea
            }
        }
    }
    Button {
        objectName: "OnConfirm"
        x: 30
        y: parent.height - 155
        width: parent.width - 60
        textId: 15403
        onTapped: result.OnConfirm()
    }
    Clip {
        of: result
        trigger: "Strike"

        PropertyAction {
            target: result
            property: "revealed"
            value: 0
        }
        NumberAnimation {
            target: hammer
            property: "rotation"
            from: 20
            to: 50
            duration: 180
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: hammer
            property: "rotation"
            to: -18
            duration: 110
            easing.type: Easing.InQuad
        }
        ParallelAnimation {
            NumberAnimation {
                target: piece
                property: "scale"
                from: 0.75
                to: 1
                duration: 500
                easing.type: Easing.OutElastic
            }
            NumberAnimation {
                target: result
                property: "revealed"
                to: 1
                duration: Theme.slide
                easing.type: Easing.OutCubic
            }
        }
    }
}

import QtQuick
import Glimmercast
import Kit

// A question of the blocked account's quiz. Its two answers follow `textId`, the right one first.
Column {
    id: card

    property UIAccountBlock block
    property int number
    property int textId
    property bool rightOnTop: true

    visible: block.Question === number
    width: parent.width
    spacing: 50

    Chip {
        anchors.horizontalCenter: parent.horizontalCenter
        textId: 12508
        icon: "quiz"
    }
    Heading {
        width: parent.width
        textId: card.textId
        size: 56
        color: Theme.white
    }
    Item {
        width: parent.width
        height: 320

        Button {
            objectName: "OnClickRightAnswerAndContinue"
            y: card.rightOnTop ? 0 : 170
            width: parent.width
            height: 150
            color: Theme.white
            textId: card.textId + 1
            onTapped: card.block.OnClickRightAnswerAndContinue()
        }
        Button {
            objectName: "OnClickContinue"
            y: card.rightOnTop ? 170 : 0
            width: parent.width
            height: 150
            color: Theme.white
            textId: card.textId + 2
            onTapped: card.block.OnClickContinue()
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        Repeater {
            model: card.block.questionCount
            Rectangle {
                width: 22
                height: 22
                radius: 11
                color: index <= card.number ? Theme.pink : Theme.dusk
            }
        }
    }
}

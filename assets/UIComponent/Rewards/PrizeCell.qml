import QtQuick
import Glimmercast
import Kit

// A reward to tap: it shines and beckons while `ready`, and is ticked off once `claimed`.
Tappable {
    id: prize

    property alias source: cell.source
    property alias amount: cell.amount
    property alias color: cell.color
    property bool ready: false
    property bool claimed: false

    width: 200
    height: width

    Rays {
        visible: prize.ready
        width: prize.width * 1.8
    }
    Cell {
        id: cell
        size: prize.width
        selected: prize.ready
        opacity: prize.claimed ? 0.4 : 1

        SequentialAnimation on scale  {
            running: prize.ready && prize.visible
            loops: Animation.Infinite
            alwaysRunToEnd: true
            NumberAnimation {
                to: 1.07
                duration: 520
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                to: 1
                duration: 520
                easing.type: Easing.InOutSine
            }
        }
    }
    Chip {
        visible: prize.ready
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height / 2 - 6
        textId: 16502
        size: 30
        color: Theme.gold
        textColor: Theme.night
    }
    Rectangle {
        visible: prize.claimed
        anchors.centerIn: parent
        width: prize.width / 2
        height: width
        radius: width / 2
        color: Theme.green

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: parent.width * 0.75
            color: Theme.white
        }
    }
}

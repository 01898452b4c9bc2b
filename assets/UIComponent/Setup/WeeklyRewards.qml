import QtQuick
import Glimmercast
import Kit

UIWeeklyMissionRewarded {
    id: strip

    x: 50
    y: parent ? parent.height - 900 : 0
    width: 1025
    height: 290

    Panel {
        anchors.fill: parent
        color: Theme.shade
    }
    Label {
        y: 18
        width: parent.width
        textId: 11908
        size: Theme.body
        bold: true
        align: Qt.AlignHCenter
        color: Theme.gold
    }
    Rectangle {
        x: 120
        y: 170
        width: 785
        height: 10
        color: Theme.dusk
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90
        spacing: 28

        Repeater {
            model: strip.Rewards
            Cell {
                size: 170
                amount: entry.count
                selected: entry.selected
                Picture {
                    z: 0
                    anchors.fill: parent
                    anchors.margins: 17
                    visible: entry.earlier
                    source: entry.picture
                    tint: Theme.black
                    opacity: 0.25
                }
                source: entry.earlier ? "" : entry.picture
                Icon {
                    visible: entry.earlier
                    anchors.centerIn: parent
                    name: "check"
                    size: 90
                    color: Theme.green
                }
            }
        }
    }
}

import QtQuick
import Glimmercast

// The pill button. A `quiet` one is a wash of its colour, for the lesser choice. `dimmed` looks disabled yet answers.
Tappable {
    id: button

    property alias text: label.text
    property alias textId: label.textId
    property alias fixed: label.fixed
    property alias textSize: label.size
    property string icon
    property url picture
    property color color: Theme.pink
    property bool quiet: false
    property bool dimmed: !enabled
    readonly property color fill: dimmed ? Theme.muted : color
    property color textColor: quiet ? fill : fill === Theme.gold || fill === Theme.white ? Theme.night : Theme.white
    readonly property real lead: icon !== "" || picture != "" ? label.size * 1.25 + (label.implicitWidth > 0 ? 14 : 0) : 0

    implicitWidth: Math.max(300, label.implicitWidth + lead + 110)
    implicitHeight: Theme.touch + 10
    opacity: dimmed ? 0.6 : 1

    Rectangle {
        visible: !button.quiet
        anchors.fill: parent
        anchors.topMargin: 8
        radius: height / 2
        color: Qt.darker(button.fill, 1.3)
    }
    Rectangle {
        width: parent.width
        height: parent.height - (button.quiet ? 0 : 8)
        radius: height / 2
        color: button.quiet ? Theme.alpha(button.fill, 0.16) : button.fill

        Icon {
            name: button.icon
            x: label.x - button.lead
            anchors.verticalCenter: parent.verticalCenter
            size: label.size * 1.25
            color: button.textColor
        }
        Picture {
            source: button.picture
            x: label.x - button.lead
            anchors.verticalCenter: parent.verticalCenter
            width: label.size * 1.25
            height: width
        }
        Line {
            id: label

            x: (parent.width - width + button.lead) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - button.lead - 50)
            size: 46
            bold: true
            color: button.textColor
        }
    }
}

import QtQuick
import Glimmercast
import Kit

// One side of a poll.
Tappable {
    id: option

    property VoteDialog poll
    property alias text: label.text
    property alias percentage: result.text
    property color color

    objectName: "OnClickOption"
    height: 250
    pressedScale: poll.ShowsResult ? 1 : 0.95
    onTapped: poll.OnClickOption()

    Panel {
        anchors.fill: parent
        color: option.poll.ShowsResult ? Theme.alpha(option.color, 0.14) : option.color
    }
    Label {
        id: label
        x: 20
        y: option.poll.ShowsResult ? 122 : 14
        width: parent.width - 40
        height: 236 - y
        size: option.poll.ShowsResult ? 40 : 52
        minSize: 30
        lineHeight: 1.15
        bold: true
        align: Qt.AlignCenter
        color: option.poll.ShowsResult ? Theme.ink : Theme.white
    }
    Line {
        id: result
        visible: option.poll.ShowsResult
        y: 20
        width: parent.width
        height: 110
        size: 88
        bold: true
        align: Qt.AlignCenter
        color: option.color
    }
    Clip {
        of: option.poll
        trigger: "Switch"

        NumberAnimation {
            target: result
            property: "scale"
            from: 0.3
            to: 1
            duration: Theme.slide
            easing.type: Easing.OutBack
        }
    }
}

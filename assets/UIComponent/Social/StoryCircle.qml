import QtQuick
import Glimmercast
import Kit

// An icon of the stories strip, whose ring glows while something is `unread`.
Tappable {
    id: circle

    property alias source: portrait.source
    property alias text: name.text
    property alias textId: name.textId
    property bool unread: false
    property alias ringed: ring.visible

    width: 236
    height: 310

    Rectangle {
        id: ring
        anchors.centerIn: portrait
        width: circle.unread ? 198 : 190
        height: width
        radius: width / 2
        rotation: 40
        gradient: Gradient {
            GradientStop {
                position: 0
                color: circle.unread ? Theme.violet : Theme.mist
            }
            GradientStop {
                position: 0.55
                color: circle.unread ? Theme.pink : Theme.mist
            }
            GradientStop {
                position: 1
                color: circle.unread ? Theme.sky : Theme.mist
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: 180
            height: 180
            radius: 90
            color: Theme.white
        }
    }
    Avatar {
        id: portrait
        x: 35
        y: 45
        size: 166
    }
    Line {
        id: name
        x: 8
        y: 238
        width: 220
        height: 50
        size: Theme.caption
        minSize: 28
        bold: circle.unread
        align: Qt.AlignCenter
        color: circle.unread ? Theme.ink : Theme.muted
    }
}

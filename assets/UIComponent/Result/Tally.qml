import QtQuick
import Glimmercast
import Kit

// One figure of the result, marked when it was doubled.
Panel {
    id: tally

    property alias picture: icon.source
    property alias captionId: caption.textId
    property alias figure: number.text
    property alias tone: number.color
    property bool doubled

    height: 210
    dark: true

    Item {
        anchors.centerIn: parent
        width: 440
        height: 140
        Picture {
            id: icon
            width: 140
            height: 140
        }
        Line {
            id: caption
            x: 158
            width: 282
            size: 38
            color: Theme.lilac
        }
        Line {
            id: number
            x: 158
            y: 46
            width: 282
            size: 72
            minSize: 36
            bold: true
        }
    }
    Chip {
        visible: tally.doubled
        x: parent.width - width + 10
        y: -22
        rotation: 8
        textId: 11513
        size: 42
        color: Theme.green
    }
}

import QtQuick
import Glimmercast
import Kit

// The head of a sheet that describes one thing: its cell beside its name, and the description below.
Column {
    property alias source: cell.source
    property alias level: cell.level
    property alias amount: cell.amount
    property alias title: name.text
    property alias text: description.text

    width: parent.width
    spacing: 30
    bottomPadding: 20

    Row {
        spacing: 42

        Cell {
            id: cell
            size: 260
        }
        Label {
            id: name
            width: 630
            height: 260
            size: Theme.title
            minSize: 44
            maxLines: 2
            lineHeight: 1.15
            bold: true
            align: Qt.AlignVCenter
            color: Theme.white
        }
    }
    Panel {
        width: parent.width
        height: description.height + 72
        color: Theme.night

        Label {
            id: description
            x: 42
            y: 36
            width: parent.width - 84
            lineHeight: 1.4
            color: Theme.white
        }
    }
}

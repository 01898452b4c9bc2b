import QtQuick

// A panel that slides up from the bottom while `open`. Its children stand in a column.
// `outsideName` names the operation of a tap beside it, and `closeName` that of a close button in its corner.
Item {
    id: sheet

    property bool open: false
    property alias dark: box.dark
    property alias spacing: column.spacing
    property string outsideName
    property string closeName
    property real shown: open ? 1 : 0
    default property alias content: column.data

    signal outsideTapped
    signal closeTapped

    anchors.fill: parent
    visible: open || shown > 0
    enabled: open

    Shade {
        objectName: sheet.outsideName
        opacity: sheet.shown
        onTapped: sheet.outsideTapped()
    }
    Panel {
        id: box

        y: parent.height - (height - radius) * sheet.shown
        width: parent.width
        height: column.height + 150 + radius
        radius: 60

        MouseArea {
            anchors.fill: parent
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            width: 130
            height: 12
            radius: 6
            color: box.dark ? Theme.dusk : Theme.mist
        }
        Column {
            id: column

            x: Theme.margin
            y: 80
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
        }
        IconButton {
            objectName: sheet.closeName
            visible: sheet.closeName !== ""
            x: parent.width - width - 24
            y: 24
            icon: "close"
            size: 60
            color: box.dark ? Theme.white : Theme.ink
            fill: box.dark ? Theme.dusk : Theme.mist
            onTapped: sheet.closeTapped()
        }
    }

    Behavior on shown  {
        NumberAnimation {
            duration: Theme.slide
            easing.type: Easing.OutCubic
        }
    }
}

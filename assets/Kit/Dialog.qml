import QtQuick

// A box that pops up over a shade. Its children stand in a column: give them `width: parent.width`.
// `outsideName` names the operation of a tap beside it, and `closeName` that of a close button in its corner.
Item {
    id: dialog

    property alias dark: box.dark
    property alias boxWidth: box.width
    property alias spacing: column.spacing
    property int padding: 60
    property string outsideName
    property string closeName
    default property alias content: column.data

    signal outsideTapped
    signal closeTapped

    anchors.fill: parent

    Shade {
        objectName: dialog.outsideName
        onTapped: dialog.outsideTapped()
    }
    Panel {
        id: box

        anchors.centerIn: parent
        width: 945
        height: column.height + 2 * dialog.padding
        radius: 60

        MouseArea {
            anchors.fill: parent
        }
        Column {
            id: column

            x: dialog.padding
            y: dialog.padding
            width: parent.width - 2 * dialog.padding
            spacing: 42
        }
        IconButton {
            objectName: dialog.closeName
            visible: dialog.closeName !== ""
            x: parent.width - width + 30
            y: -30
            icon: "close"
            size: 60
            color: Theme.white
            fill: Theme.dusk
            onTapped: dialog.closeTapped()
        }

        NumberAnimation on scale  {
            running: dialog.visible
            from: 0.85
            to: 1
            duration: Theme.slide
            easing.type: Easing.OutBack
        }
    }
}

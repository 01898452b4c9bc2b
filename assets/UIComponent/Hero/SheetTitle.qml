import QtQuick
import Glimmercast
import Kit

// A sheet's title with its close button.
Item {
    id: row

    property alias text: label.text
    property alias textId: label.textId
    property string closeName

    signal closeTapped

    width: parent.width
    height: Math.max(90, label.height)

    Label {
        id: label
        x: 110
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 220
        size: Theme.large
        bold: true
        lineHeight: 1.1
        align: Qt.AlignHCenter
        color: Theme.white
    }
    IconButton {
        objectName: row.closeName
        x: parent.width - 105
        y: -25
        icon: "close"
        color: Theme.lilac
        onTapped: row.closeTapped()
    }
}

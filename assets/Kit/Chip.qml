import QtQuick
import Glimmercast

// A small pill with a word or number, after a glyph or a picture.
Rectangle {
    id: chip

    property alias text: label.text
    property alias textId: label.textId
    property alias textColor: label.color
    property alias size: label.size
    property string icon
    property url picture

    implicitWidth: row.width + size * 1.1
    implicitHeight: size * 1.75
    radius: height / 2
    color: Theme.violet

    Row {
        id: row

        anchors.centerIn: parent
        spacing: chip.size / 4

        Icon {
            visible: chip.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: chip.icon
            size: chip.size * 1.15
            color: label.color
        }
        Picture {
            visible: chip.picture != ""
            anchors.verticalCenter: parent.verticalCenter
            source: chip.picture
            width: chip.size * 1.3
            height: width
        }
        Label {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            size: Theme.caption
            bold: true
            color: Theme.white
        }
    }
}

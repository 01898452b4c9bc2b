import QtQuick
import Glimmercast
import Kit

// The title picture behind the login panels.
Item {
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }
    Picture {
        anchors.fill: parent
        source: "Front/Title.svg"
        fill: Picture.Crop
    }
    Column {
        y: parent.height * 0.085
        width: parent.width
        spacing: 10

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 210
            height: 210
            source: "Front/Logo.svg"
        }
        Heading {
            width: parent.width
            textId: 10000
            fixed: true
            size: 128
            color: Theme.white
        }
        Label {
            width: parent.width
            textId: 10001
            fixed: true
            size: 46
            align: Qt.AlignHCenter
            color: Theme.blush
        }
    }
}

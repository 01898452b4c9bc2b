import QtQuick
import Glimmercast
import Kit

// What the page shows while nothing is shared.
Column {
    id: invitation

    signal opened

    width: 900
    spacing: 48

    Item {
        width: parent.width
        height: 720

        Repeater {
            model: ["MermaidConcert", "SummitSelfie", "ForestPicnic"]

            Rectangle {
                readonly property int side: [-1, 1, 0][index]

                x: (parent.width - width) / 2 + 240 * side
                y: 60 * side * side
                width: 420
                height: 610
                radius: 24
                rotation: 12 * side
                color: Theme.white

                Picture {
                    anchors.fill: parent
                    anchors.margins: 16
                    radius: 12
                    fill: Picture.Crop
                    source: "ShareStory/Photo_" + modelData + ".svg"
                }
            }
        }
    }
    Heading {
        width: parent.width
        textId: 16001
        color: Theme.white
    }
    Label {
        width: parent.width
        textId: 16002
        align: Qt.AlignHCenter
        color: Theme.mist
    }
    Button {
        objectName: "OnClickGalary"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 720
        height: 150
        icon: "photo_library"
        textId: 16003
        textSize: 54
        onTapped: invitation.opened()
    }
}

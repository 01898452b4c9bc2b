import QtQuick
import Glimmercast
import Kit

// An event's welcome: its picture, its story and three tips. `firstText` is the title; story and tips follow it.
UIControllerBasic {
    id: page

    property alias banner: picture.source
    property int firstText
    property var pictures: []

    uiType: UIControllerBasic.PopUp

    Dialog {
        dark: true
        boxWidth: 1035
        padding: 45
        spacing: 30

        Picture {
            id: picture
            width: parent.width
            height: width * 560 / 1125
            fill: Picture.Crop
            radius: Theme.radius
        }
        Heading {
            width: parent.width
            textId: page.firstText
            color: Theme.gold
        }
        Label {
            width: parent.width
            textId: page.firstText + 1
            align: Qt.AlignHCenter
            color: Theme.white
        }
        Repeater {
            model: page.pictures

            Panel {
                width: parent.width
                height: Math.max(170, tip.height + 40)
                color: Theme.night

                Picture {
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 130
                    height: 130
                    source: modelData
                }
                Label {
                    id: tip
                    x: 180
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - 24
                    textId: page.firstText + 2 + index
                    size: 40
                    color: Theme.white
                }
            }
        }
        Button {
            objectName: "Close"
            width: parent.width
            textId: 16503
            color: Theme.gold
            onTapped: page.Close()
        }
    }
}

import QtQuick
import Glimmercast
import Kit

// A hashtag on its colour. Pale colours take dark letters.
UIHashtag_tag {
    id: chip

    property alias size: label.size

    width: label.width + 150
    height: label.height + 5

    Item {
        width: parent.width
        height: parent.height
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 10
            anchors.bottomMargin: -10
            radius: 40
            color: Theme.alpha(Theme.black, 0.25)
        }
        Rectangle {
            anchors.fill: parent
            radius: 40
            color: chip.color
            border.color: Theme.white
            border.width: 8
        }
        Line {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 880)
            text: chip.text
            size: 76
            lineHeight: 1.7
            bold: true
            color: chip.color.g > 0.6 ? Theme.night : Theme.white
        }
        Icon {
            visible: chip.CloseX
            x: parent.width - 72
            anchors.verticalCenter: parent.verticalCenter
            name: "close"
            size: 52
            color: label.color
        }
        NumberAnimation on scale  {
            from: 0.4
            to: 1
            duration: Theme.slide
            easing.type: Easing.OutBack
        }
    }
    MouseArea {
        objectName: "OnClick"
        visible: chip.TakesPointer
        anchors.fill: parent
        onEntered: chip.OnPointerEnter()
        onExited: chip.OnPointerExit()
        onClicked: chip.OnClick()
    }
}

import QtQuick
import Glimmercast
import Kit

// What every story has: a backdrop that drifts closer, and the two halves that turn the page.
StoryContentDetail {
    id: story

    property alias backdrop: picture.source

    anchors.fill: parent
    leftClicker: previous
    rightClicker: next

    Picture {
        id: picture
        anchors.fill: parent
        fill: Picture.Crop

        NumberAnimation on scale  {
            from: 1
            to: 1.05
            duration: 5000
            easing.type: Easing.OutSine
        }
    }
    ClickReciever {
        id: previous
        objectName: "OnClickLeft"
        width: parent.width / 2
        height: parent.height
    }
    ClickReciever {
        id: next
        objectName: "OnClickRight"
        x: width
        width: parent.width / 2
        height: parent.height
    }
}

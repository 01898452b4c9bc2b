import QtQuick
import Glimmercast
import Kit

StoryPage {
    id: story

    property bool dark: false

    pureText: words

    Item {
        anchors.centerIn: parent
        width: words.contentWidth + 130
        height: words.height + 110
        rotation: -2.5

        Sticker {
            dark: story.dark
        }
        Heading {
            id: words
            anchors.centerIn: parent
            width: 820
            lineHeight: 1.35
            color: story.dark ? Theme.white : Theme.ink
        }
        NumberAnimation on scale  {
            from: 0.8
            to: 1
            duration: Theme.slide
            easing.type: Easing.OutBack
        }
    }
}

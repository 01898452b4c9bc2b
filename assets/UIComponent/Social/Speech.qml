import QtQuick
import Glimmercast
import Kit

// The words of a chat line or of a reply, in a bubble as narrow as they allow.
Rectangle {
    property alias text: words.text
    property alias textColor: words.color
    property alias longest: words.longest

    width: words.contentWidth + 80
    height: Math.max(75, words.height + 18) + 29
    radius: 52

    Label {
        id: words

        property int longest: 713

        x: 40
        anchors.verticalCenter: parent.verticalCenter
        width: longest
        size: 44
    }
}

import QtQuick
import Glimmercast
import Kit

// A link in the small print.
Tappable {
    property alias textId: label.textId
    width: label.width + 60
    height: Theme.touch
    Label {
        id: label
        anchors.centerIn: parent
        fixed: true
        size: 38
        color: Theme.lilac
    }
}

import QtQuick
import Glimmercast
import Kit

// The picture at the head of a reward track, with the way back, the title and, as its children, buttons on the right.
Item {
    id: banner

    property alias source: picture.source
    property alias text: title.text
    property alias textId: title.textId
    default property alias actions: right.data

    signal back

    width: parent.width
    height: 560

    Picture {
        id: picture
        anchors.fill: parent
        fill: Picture.Crop
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -2
        width: parent.width
        height: 190
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.alpha(Theme.night, 0)
            }
            GradientStop {
                position: 0.95
                color: Theme.night
            }
        }
    }
    IconButton {
        objectName: "OnPressBackButton"
        x: 20
        y: 20
        icon: "arrow_back"
        color: Theme.white
        fill: Theme.shade
        onTapped: banner.back()
    }
    Row {
        id: right
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 20
    }
    Line {
        id: title
        x: Theme.margin
        anchors.bottom: parent.bottom
        width: parent.width - 2 * x
        size: 76
        bold: true
        color: Theme.white
        outlineColor: Theme.night
        outlineWidth: 8
    }
}

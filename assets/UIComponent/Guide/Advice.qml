import QtQuick
import Glimmercast
import Kit

// A suggestion that may be declined. From `textId`: its title, its words, the answer that takes it and the one that
// does not. The `emblem` lies on its picture.
Dialog {
    id: advice

    required property UIControllerBasic page
    property int textId
    property string goName: "OnClickGo"
    property alias picture: art.source
    property alias emblem: front.data

    signal go

    outsideName: "Close"
    onOutsideTapped: page.Close()

    Picture {
        id: art

        width: parent.width
        height: 420
        fill: Picture.Crop
        radius: Theme.radius

        Row {
            id: front
            anchors.centerIn: parent
            spacing: Theme.gap
        }
        Avatar {
            x: 20
            y: parent.height - 120
            size: 160
            ring: Theme.pink
            source: "AvatarIcon/Avatar10002.svg"
        }
    }
    Heading {
        width: parent.width
        textId: advice.textId
    }
    Label {
        width: parent.width
        textId: advice.textId + 1
        align: Qt.AlignHCenter
    }
    ButtonRow {
        Button {
            objectName: "Close"
            width: parent.half
            textId: advice.textId + 3
            color: Theme.muted
            quiet: true
            onTapped: advice.page.Close()
        }
        Button {
            objectName: advice.goName
            width: parent.half
            textId: advice.textId + 2
            onTapped: advice.go()
        }
    }
}

import QtQuick
import Glimmercast
import Kit

// The offer to download the game's assets, with the words of `textId`.
DownloadHint {
    id: page

    property alias textId: words.textId

    uiType: UIControllerBasic.PopUp

    Dialog {
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "cloud_download"
            size: 170
            color: Theme.sky
        }
        Heading {
            width: parent.width
            textId: 14000
        }
        Label {
            id: words
            width: parent.width
            align: Qt.AlignHCenter
        }
        ButtonRow {
            Button {
                objectName: "Close"
                width: parent.half
                textId: 14003
                color: Theme.violet
                quiet: true
                onTapped: page.Close()
            }
            Button {
                objectName: "OnClick"
                width: parent.half
                textId: 14002
                onTapped: page.OnClick()
            }
        }
    }
}

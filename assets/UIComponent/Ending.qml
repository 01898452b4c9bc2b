import QtQuick
import Glimmercast
import Kit
import "Front"

UIEnding {
    id: page
    uiType: UIControllerBasic.PopUp

    Backdrop {
        Column {
            x: 90
            y: parent.height - height - 150
            width: parent.width - 180
            spacing: 50

            Label {
                width: parent.width
                textId: 10800
                size: 46
                lineHeight: 1.45
                align: Qt.AlignHCenter
                color: Theme.white
            }
            Button {
                objectName: "Close"
                width: parent.width
                textId: 10801
                onTapped: page.Close()
            }
        }
    }
}

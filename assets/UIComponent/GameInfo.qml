import QtQuick
import Glimmercast
import Kit

UIGameInfo {
    id: page
    uiType: UIControllerBasic.PopUp

    Dialog {
        boxWidth: 1005
        outsideName: "Close"
        onOutsideTapped: page.Close()

        Heading {
            width: parent.width
            text: page.Title
        }
        Scroll {
            width: parent.width
            height: Math.min(contentHeight, page.height - 700)
            Label {
                width: parent.width
                text: page.Content
                lineHeight: 1.4
            }
        }
        Button {
            objectName: "OnClickConfirm"
            width: parent.width
            textId: 15100
            onTapped: page.OnClickConfirm()
        }
    }
}

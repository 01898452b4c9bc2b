import QtQuick
import Glimmercast
import Kit

UIItemInfoPopUp {
    id: page
    uiType: UIControllerBasic.PopUp

    Dialog {
        outsideName: "Close"
        onOutsideTapped: page.Close()

        Cell {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 300
            dark: false
            source: page.mainItem.ItemImage
            amount: page.mainItem.Amount
        }
        Label {
            width: parent.width
            text: page.ItemInfo
            size: 44
            lineHeight: 1.4
            align: Qt.AlignHCenter
        }
        Button {
            objectName: "OnClickConfirm"
            width: parent.width
            textId: 10700
            onTapped: page.OnClickConfirm()
        }
    }
}

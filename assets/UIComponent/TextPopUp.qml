import QtQuick
import Glimmercast
import Kit

TextPopUp {
    id: page
    uiType: UIControllerBasic.PopUp

    Dialog {
        outsideName: "OnClickBackground"
        onOutsideTapped: page.OnClickBackground()

        Label {
            width: parent.width
            height: Math.max(implicitHeight, 170)
            text: page.content
            size: 46
            align: Qt.AlignCenter
        }
        ButtonRow {
            Button {
                objectName: "NoActionFunc"
                visible: !page.OneButton
                width: parent.half
                textId: 10701
                color: Theme.violet
                quiet: true
                onTapped: page.NoActionFunc()
            }
            Button {
                objectName: "YesActionFunc"
                width: page.OneButton ? parent.width : parent.half
                textId: 10700
                onTapped: page.YesActionFunc()
            }
        }
    }
}

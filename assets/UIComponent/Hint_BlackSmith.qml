import QtQuick
import Glimmercast
import Kit

UIHint_Blacksmith {
    id: page
    uiType: UIControllerBasic.PopUp

    Dialog {
        outsideName: "Close"
        onOutsideTapped: page.Close()

        Picture {
            width: parent.width
            height: 400
            source: "Hero/Forge.svg"
            fill: Picture.Crop
            radius: Theme.radius

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 50
                width: 220
                height: 220
                source: "Equipment/Equip_GlimmerBlade.svg"
            }
        }
        Heading {
            width: parent.width
            textId: 16100
        }
        Label {
            width: parent.width
            textId: 16101
            align: Qt.AlignHCenter
        }
        ButtonRow {
            Button {
                objectName: "Close"
                width: parent.half
                textId: 16103
                color: Theme.muted
                quiet: true
                onTapped: page.Close()
            }
            Button {
                objectName: "OnClickGo"
                width: parent.half
                textId: 16102
                onTapped: page.OnClickGo()
            }
        }
    }
}

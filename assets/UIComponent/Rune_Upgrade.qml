import QtQuick
import Glimmercast
import Kit

UIRune_Upgrade {
    id: page
    uiType: UIControllerBasic.PopUp

    Dialog {
        dark: true
        spacing: 30
        outsideName: "Close"
        closeName: "Close"
        onOutsideTapped: page.Close()
        onCloseTapped: page.Close()

        Heading {
            width: parent.width
            textId: page.IsUpgraded ? 13501 : 13500
            color: page.IsUpgraded ? Theme.gold : Theme.white
        }
        Item {
            width: parent.width
            height: 420

            Picture {
                anchors.centerIn: parent
                width: 520
                height: 520
                source: "Hero/Glow.svg"
            }
            Rays {
                id: rays
                visible: page.IsUpgraded
                width: 640
            }
            Picture {
                id: rune
                anchors.centerIn: parent
                width: 320
                height: 320
                source: page.Rune_Image
            }
        }
        Heading {
            width: parent.width
            text: page.Title
            color: Theme.white
        }
        Chip {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.TitleLevels
            size: 44
            color: page.IsUpgraded ? Theme.green : Theme.violet
        }
        Panel {
            width: parent.width
            height: description.height + 72
            color: Theme.night

            Label {
                id: description
                x: 36
                y: 36
                width: parent.width - 72
                text: page.Description
                align: Qt.AlignHCenter
                color: Theme.white
            }
        }
        PriceButton {
            objectName: "OnClickUpgrade"
            visible: !page.IsUpgraded
            width: parent.width
            price: page.Coin
            color: Theme.green
            onTapped: page.OnClickUpgrade()
        }
        Button {
            objectName: "Close"
            visible: page.IsUpgraded
            width: parent.width
            textId: 13502
            color: Theme.gold
            onTapped: page.Close()
        }
    }
    Clip {
        of: page
        trigger: "Upgrade"

        ParallelAnimation {
            NumberAnimation {
                target: rays
                property: "scale"
                from: 0
                to: 1
                duration: 450
                easing.type: Easing.OutBack
            }
            NumberAnimation {
                target: rune
                property: "scale"
                from: 1.6
                to: 1
                duration: 700
                easing.type: Easing.OutBounce
            }
        }
    }
}

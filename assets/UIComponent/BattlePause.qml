import QtQuick
import Glimmercast
import Kit

BattlePause {
    id: page

    uiType: UIControllerBasic.Standalone
    z: Theme.popupLayer + 1 // above a tutorial, whose end would resume the battle

    Dialog {
        dark: true

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "pause_circle_filled"
            size: 170
            color: Theme.pink
        }
        Heading {
            width: parent.width
            textId: 13300
            color: Theme.white
        }
        Label {
            width: parent.width
            textId: 13301
            align: Qt.AlignHCenter
            color: Theme.lilac
        }
        Button {
            objectName: "Resume"
            width: parent.width
            icon: "play_arrow"
            textId: 13302
            onTapped: page.Resume()
        }
        Button {
            objectName: "QuitBattle"
            width: parent.width
            quiet: true
            color: Theme.lilac
            textId: 13303
            onTapped: page.QuitBattle()
        }
    }
}

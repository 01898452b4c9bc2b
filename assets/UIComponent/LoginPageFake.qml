import QtQuick
import Glimmercast
import Kit
import "Front"

UILoginPageFake {
    id: page
    uiType: UIControllerBasic.PopUp

    Backdrop {
        Spinner {
            visible: page.LoadingPage
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 420
            color: Theme.white
        }
        EntryPanel {
            visible: page.RegistPage || page.LoginPage
            isNew: page.RegistPage
            warning: page.WarnText
            greeting: page.HelloText
            onNameChanged: page.playerName = name
            onRegister: page.OnClickRegist()
            onLogin: page.Login()
        }
        IconButton {
            objectName: "Close"
            x: parent.width - width - 30
            y: 30
            icon: "close"
            color: Theme.white
            onTapped: page.Close()
        }
    }
}

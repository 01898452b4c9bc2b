import QtQuick
import Glimmercast
import Kit
import "Front"

// Each panel is built only when it is needed: that keeps the start quick, and its texts have arrived by then.
UILoginPage {
    id: page
    anchors.fill: parent

    Loader {
        anchors.fill: parent
        active: page.HasFixedTexts
        sourceComponent: Backdrop {
            Column {
                visible: page.LoadingPage
                y: parent.height - 420
                width: parent.width
                spacing: 40
                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 30
                    color: Theme.white
                }
                Label {
                    width: parent.width
                    text: page.LoadingText
                    align: Qt.AlignHCenter
                    color: Theme.white
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 180
                Link {
                    objectName: "OnClickTermOfUse"
                    textId: 261
                    onTapped: page.OnClickTermOfUse()
                }
                Link {
                    objectName: "OnClickPrivacyPolicy"
                    textId: 262
                    onTapped: page.OnClickPrivacyPolicy()
                }
            }
            Label {
                x: 30
                y: parent.height - 56
                text: page.DebugText
                size: 26
                color: Theme.dusk
            }
            Label {
                x: parent.width - width - 30
                y: parent.height - 56
                text: page.VersionCode
                size: 28
                color: Theme.muted
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: page.RegistPage || page.LoginPage
        focus: true
        sourceComponent: Item {
            EntryPanel {
                isNew: page.RegistPage
                warning: page.WarnText
                greeting: page.HelloText
                onNameChanged: page.OnEditName(name)
                onRegister: page.OnClickRegist()
                onLogin: page.Login()
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: page.SelectSave
        sourceComponent: Dialog {
            spacing: 30
            Heading {
                width: parent.width
                textId: 195
                size: Theme.large
            }
            SaveCard {
                objectName: "OnClickLocalSave"
                record: page.localComponent
                icon: "smartphone"
                textId: 13801
                onTapped: page.OnClickLocalSave()
            }
            SaveCard {
                objectName: "OnClickRemoteSave"
                record: page.remoteComponent
                icon: "cloud"
                textId: 13802
                onTapped: page.OnClickRemoteSave()
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: page.DownloadHint
        sourceComponent: Question {
            icon: "cloud_download"
            textId: 145
            yesName: "OnConfirmDownLoad"
            onYes: page.OnConfirmDownLoad()
        }
    }
    Loader {
        anchors.fill: parent
        active: page.ErrorTip
        sourceComponent: Question {
            icon: "cloud_off"
            textId: page.ErrorText
            yesName: "OnDownloadFail"
            onYes: page.OnDownloadFail()
            noName: "SwitchToLoadingPage"
            noTextId: 10002
            onNo: page.SwitchToLoadingPage()
        }
    }
    Loader {
        anchors.fill: parent
        active: page.VersionTip
        sourceComponent: Question {
            icon: "system_update"
            textId: 178
            yesName: "OnClickVersionTip"
            onYes: page.OnClickVersionTip()
        }
    }
    Loader {
        anchors.fill: parent
        active: page.AndroidLoginPopup
        sourceComponent: Question {
            icon: "sports_esports"
            textId: 199
            yesName: "OnClickConfirmAndroidLogin"
            onYes: page.OnClickConfirmAndroidLogin()
            noName: "OnClickCancelAndroidLogin"
            onNo: page.OnClickCancelAndroidLogin()
        }
    }
    Loader {
        anchors.fill: parent
        active: page.UnreadableSaveTip
        sourceComponent: Question {
            icon: "warning"
            textId: 13803
            fixed: false
            yesName: "OnClickUnreadableSaveTip"
            onYes: page.OnClickUnreadableSaveTip()
        }
    }
    IconButton {
        objectName: "OnClickSwitchLanguage"
        visible: page.HasTexts
        x: parent.width - width - 30
        y: 30
        icon: "translate"
        color: Theme.white
        fill: Theme.alpha(Theme.white, 0.16)
        onTapped: page.OnClickSwitchLanguage()
    }
    Loader {
        anchors.fill: parent
        active: page.HasTexts
        sourceComponent: LanguageSheet {
            open: page.isShowLanguageSelect
            current: page.Language
            onChosen: language => page.OnSwitchLanguage(language)
            onOutsideTapped: page.CloseSelectPage()
        }
    }
}

import QtQuick
import Glimmercast
import Kit
import "Front"

Setting {
    id: page

    Ground {
        Header {
            id: header
            textId: 10106
            backName: "OnPressBackButton"
            onBack: page.OnPressBackButton()
        }
        Scroll {
            anchors.fill: parent
            anchors.topMargin: header.height - Theme.gap
            padding: Theme.margin
            spacing: 36

            SettingGroup {
                SettingRow {
                    objectName: "OnClickMusicSwitch"
                    icon: "music_note"
                    textId: 11800
                    isSwitch: true
                    on: page.musicSwitch
                    onTapped: page.OnClickMusicSwitch()
                }
                SettingRow {
                    objectName: "OnClickSESwitch"
                    icon: "volume_up"
                    textId: 11801
                    isSwitch: true
                    on: page.seSwitch
                    onTapped: page.OnClickSESwitch()
                }
                SettingRow {
                    objectName: "OnClickSwitchLanguage"
                    icon: "translate"
                    textId: 189
                    onTapped: page.OnClickSwitchLanguage()
                }
            }
            SettingGroup {
                SettingRow {
                    objectName: "OnClickReport"
                    icon: "mail"
                    textId: 11802
                    onTapped: page.OnClickReport()
                }
                SettingRow {
                    objectName: "ShowCredits"
                    icon: "favorite"
                    textId: 11803
                    onTapped: page.ShowCredits()
                }
                SettingRow {
                    objectName: "OnClickTermOfUse"
                    icon: "description"
                    textId: 261
                    fixed: true
                    onTapped: page.OnClickTermOfUse()
                }
                SettingRow {
                    objectName: "OnClickPrivacyPolicy"
                    icon: "shield"
                    textId: 262
                    fixed: true
                    onTapped: page.OnClickPrivacyPolicy()
                }
            }
            SettingGroup {
                SettingRow {
                    objectName: "OnClickConnectToPlayService"
                    icon: "sports_esports"
                    textId: 11804
                    onTapped: page.OnClickConnectToPlayService()
                }
                SettingRow {
                    objectName: "OnClickResetRecord"
                    icon: "delete_forever"
                    textId: 11805
                    danger: true
                    onTapped: page.OnClickResetRecord()
                }
            }
            Label {
                width: parent.width
                text: page.version + "\n" + page.userID
                size: Theme.caption
                align: Qt.AlignHCenter
                color: Theme.muted
            }
        }
    }
    Overlay {
        LanguageSheet {
            open: page.isLanguagePanelShow
            current: page.Language
            onChosen: language => page.OnSwitchLanguage(language)
            onOutsideTapped: page.CloseSelectPage()
        }
        Dialog {
            visible: page.Credits
            outsideName: "CloseCredits"
            onOutsideTapped: page.CloseCredits()

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 180
                source: "Front/Logo.svg"
            }
            Label {
                width: parent.width
                textId: 11806
                size: 40
                lineHeight: 1.4
                align: Qt.AlignHCenter
            }
            Button {
                objectName: "CloseCredits"
                width: parent.width
                textId: 10700
                onTapped: page.CloseCredits()
            }
        }
    }
}

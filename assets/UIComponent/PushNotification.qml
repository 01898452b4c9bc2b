import QtQuick
import Glimmercast
import Kit
import "Social"

UIPushNotification {
    id: page
    uiType: UIControllerBasic.Standalone
    isCache: true
    z: Theme.bannerLayer

    NotificationBanner {
        id: banner

        property real shown: 0
        property real rest: page.CoversTopBar ? 10 : Theme.topBar + 14

        objectName: "OnClickBanner"
        page: parent
        visible: shown > 0
        x: 18
        y: -height + (height + rest) * shown
        width: parent.width - 36
        height: Math.max(164, words.height + 48)

        Behavior on rest  {
            enabled: banner.visible

            NumberAnimation {
                duration: Theme.slide
                easing.type: Easing.OutCubic
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -8
            anchors.topMargin: 4
            anchors.bottomMargin: -12
            radius: 60
            color: Theme.alpha(Theme.black, 0.14)
        }
        Panel {
            anchors.fill: parent
            dark: true
            radius: 52
            border.color: Theme.dusk
            border.width: 3
        }
        Sender {
            x: 22
            anchors.verticalCenter: parent.verticalCenter
            source: page.avatar
            kind: page.Kind
        }
        Label {
            id: words
            x: 190
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 40
            text: page.MessageText
            minSize: 36
            maxLines: 3
            color: Theme.white
        }
    }
    Clip {
        id: visit
        of: page
        trigger: "Push"

        NumberAnimation {
            target: banner
            property: "shown"
            from: 0
            to: 1
            duration: 320
            easing.type: Easing.OutBack
            easing.overshoot: 1
        }
        PauseAnimation {
            duration: 1980
        }
        NumberAnimation {
            target: banner
            property: "shown"
            to: 0
            duration: 180
            easing.type: Easing.InCubic
        }
    }
    Clip {
        of: page
        flag: "End"

        ScriptAction {
            script: visit.stop()
        }
        NumberAnimation {
            target: banner
            property: "shown"
            to: 0
            duration: 150
        }
    }
}

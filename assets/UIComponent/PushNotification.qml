import QtQuick
import Glimmercast
import Kit
import "Social"

UIPushNotification {
    id: page
    uiType: UIControllerBasic.Standalone
    isCache: true
    z: Theme.bannerLayer

    // It comes to rest below the top bar, so that the way back stays free.
    NotificationBanner {
        id: banner

        property real shown: 0

        objectName: "OnClickBanner"
        page: parent
        visible: shown > 0
        x: 30
        y: -height + (height + Theme.topBar + 14) * shown
        width: parent.width - 60
        height: Math.max(200, words.height + 76)

        Rectangle {
            anchors.fill: parent
            anchors.margins: -8
            anchors.topMargin: 4
            anchors.bottomMargin: -16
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
            x: 32
            anchors.verticalCenter: parent.verticalCenter
            source: page.avatar
            kind: page.Kind
        }
        Label {
            id: words
            x: 208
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

import QtQuick
import Glimmercast
import Kit

// The story stands above the encounter's object and the options below it, clear of the stream's header and chat.
UIBattleEvent {
    id: page

    // Where the object meets the ground.
    readonly property real ground: 1090 + (height - 2000) * 0.69

    component Option: Tappable {
        id: option

        property alias text: label.text
        property color color
        property bool passedOver

        width: 495
        height: 220
        opacity: passedOver ? 0.25 : 1

        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.slide
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 10
            radius: 54
            color: Qt.darker(option.color, 1.4)
        }
        Rectangle {
            width: parent.width
            height: parent.height - 10
            radius: 54
            color: option.color
            border.color: Theme.white
            border.width: 5

            Label {
                id: label
                anchors.fill: parent
                anchors.margins: 24
                size: 46
                minSize: 34
                lineHeight: 1.15
                bold: true
                align: Qt.AlignCenter
                color: Qt.lighter(Theme.gold, 1.6)
            }
        }
    }

    uiType: UIControllerBasic.PopUp
    isCache: true
    z: 12

    MouseArea {
        objectName: "OnClickBackground"
        anchors.fill: parent
        onClicked: page.OnClickBackground()
    }
    Item {
        id: story

        x: Theme.margin + 12
        y: Math.max(320, page.ground - 590 - height)
        width: page.width - 2 * x
        height: Math.max(190, content.height + 84)

        Rectangle {
            x: parent.width / 2 - 26
            y: parent.height - 30
            width: 52
            height: 52
            radius: 8
            rotation: 45
            color: Theme.white
        }
        Panel {
            anchors.fill: parent
            radius: 54
        }
        Label {
            id: content
            x: 48
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 96
            text: page.Content
            size: 44
            lineHeight: 1.25
            align: Qt.AlignHCenter
        }
    }
    Item {
        id: choices

        y: page.ground + 70
        width: page.width

        Row {
            visible: page.TwoButtonsNode
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 27

            Option {
                objectName: "OnPressLeftOption"
                text: page.RightButtonText
                color: Theme.violet
                passedOver: page.Answer === 2
                onTapped: page.OnPressLeftOption()
            }
            Option {
                objectName: "OnPressRightOption"
                text: page.LeftButtonText
                color: Qt.darker(Theme.pink, 1.1)
                passedOver: page.Answer === 1
                onTapped: page.OnPressRightOption()
            }
        }
        Button {
            objectName: "OnPressClose"
            visible: page.OneButtonsNode
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 560
            textId: page.HasNextEvent ? 11101 : 11100
            icon: page.HasNextEvent ? "more_horiz" : "directions_walk"
            onTapped: page.OnPressClose()
        }
    }

    ParallelAnimation {
        running: page.visible
        NumberAnimation {
            targets: [story, choices]
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.slide
        }
        NumberAnimation {
            target: story
            property: "scale"
            from: 0.8
            to: 1
            duration: Theme.slide
            easing.type: Easing.OutBack
        }
    }
    Clip {
        of: page
        trigger: "Transition"
        NumberAnimation {
            target: story
            property: "scale"
            to: 0.92
            duration: page.Answer === 0 ? 0 : 500
            easing.type: Easing.InQuad
        }
        NumberAnimation {
            target: story
            property: "scale"
            from: 0.92
            to: 1
            duration: Theme.slide
            easing.type: Easing.OutBack
        }
    }
}

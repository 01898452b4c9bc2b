import QtQuick
import Glimmercast
import Kit

Demo {
    id: page

    uiType: Demo.StackedNormal
    dark: true
    code: field.text

    Ground {
        dark: true
        full: true

        Header {
            id: header
            dark: true
            textId: 13900
            backName: "Close"
            onBack: page.Close()

            DebugInfo {
                id: debug
                width: 180
                height: Theme.touch

                Line {
                    visible: debug.FPS
                    anchors.fill: parent
                    color: Theme.lilac
                }
            }
        }
        Scroll {
            anchors.fill: parent
            anchors.topMargin: header.height
            padding: Theme.margin
            spacing: 36

            Label {
                width: parent.width
                color: Theme.lilac
                textId: page.GoldenFingerInput ? 13902 : 13907
            }
            Button {
                objectName: "OnClickUnlock"
                visible: !page.GoldenFingerInput
                width: parent.width
                icon: "lock_open"
                textId: 13901
                onTapped: page.OnClickUnlock()
            }
            Row {
                visible: page.GoldenFingerInput
                spacing: Theme.gap

                TextField {
                    id: field
                    width: 717
                    placeholderId: 13903
                    onAccepted: apply.tapped()
                }
                Button {
                    id: apply
                    objectName: "OnClickApply"
                    width: 300
                    textId: 13904
                    onTapped: {
                        page.OnClickApply();
                        field.text = "";
                    }
                }
            }
            Label {
                width: parent.width
                color: Theme.lilac
                textId: 13905
            }
            Grid {
                columns: 7
                spacing: 23

                Repeater {
                    model: [0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 103, 106]

                    Button {
                        objectName: "OnShowPostByRange"
                        width: 129
                        color: Theme.violet
                        text: modelData
                        onTapped: page.OnShowPostByRange(modelData)
                    }
                }
            }
            TeaserManager {
                id: poster
                objectName: "OnMouseDown"
                width: parent.width
                height: 640
                teaser: preview

                Panel {
                    visible: poster.PlayerManage
                    anchors.fill: parent
                    dark: true

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 90
                        width: 340
                        height: 340
                        source: "Front/Logo.svg"
                    }
                    Line {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 490
                        color: Theme.lilac
                        textId: 13908
                    }
                }
                VideoPlayer {
                    id: preview
                    visible: false
                    anchors.fill: parent
                    video: "Video/Teaser.qml"
                    playOnAwake: true
                }
            }
            Button {
                objectName: "OnClickReset"
                visible: page.resetButton
                width: parent.width
                color: Theme.red
                icon: "delete_forever"
                textId: 13906
                onTapped: page.OnClickReset()
            }
        }
    }
    StreamVideo {
        anchors.fill: parent
        rawImage: screen
        videoPlayer: player

        VideoPlayer {
            id: player
            visible: false
            anchors.fill: parent
            video: "Video/Teaser.qml"
            output: screen

            // The tap that ends the video reaches nothing below it.
            MouseArea {
                id: screen
                anchors.fill: parent
            }
        }
    }
}

import QtQuick
import Glimmercast
import Kit

UIRewardPopUp {
    id: page
    uiType: UIControllerBasic.PopUp

    Dialog {
        dark: true
        boxWidth: 1005
        spacing: 30

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "auto_awesome"
            size: 110
            color: Theme.gold
        }
        Heading {
            width: parent.width
            textId: 15700
            color: Theme.white
        }
        Scroll {
            width: parent.width
            height: Math.min(contentHeight, page.height - 1000)
            padding: page.ContentRoot.count === 1 ? 80 : 15

            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: Math.min(3, page.ContentRoot.count)
                spacing: 36

                Repeater {
                    model: page.ContentRoot

                    Column {
                        id: reward
                        spacing: 12

                        Cell {
                            size: 250
                            source: entry.picture
                            amount: entry.count

                            Rays {
                                z: -1
                                visible: page.ContentRoot.count === 1
                                width: 420
                            }
                        }
                        Label {
                            visible: entry.name !== ""
                            width: 250
                            text: entry.name
                            size: 38
                            minSize: 28
                            maxLines: 2
                            align: Qt.AlignHCenter
                            color: Theme.white
                        }
                        SequentialAnimation on scale  {
                            running: page.visible
                            PropertyAction {
                                value: 0
                            }
                            PauseAnimation {
                                duration: 60 + 50 * Math.max(0, Math.min(index, 9))
                            }
                            NumberAnimation {
                                to: 1
                                duration: Theme.slide
                                easing.type: Easing.OutBack
                            }
                        }
                    }
                }
            }
        }
        Button {
            objectName: "Close"
            width: parent.width
            textId: 15701
            color: Theme.gold
            onTapped: page.Close()
        }
    }
}

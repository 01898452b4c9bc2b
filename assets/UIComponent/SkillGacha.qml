import QtQuick
import Glimmercast
import Kit
import "Rewards"

UISkillGacha {
    id: page
    uiType: UIControllerBasic.PopUp

    Ground {
        full: true
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.darker(Theme.violet, 1.3)
            }
            GradientStop {
                position: 0.4
                color: Theme.night
            }
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 30

            Item {
                width: parent.width
                height: Math.min(420, page.height - 1810)

                Rays {
                    width: parent.height * 1.9
                }
                Picture {
                    anchors.centerIn: parent
                    width: height
                    height: parent.height * 0.9
                    source: page.PackImage
                }
            }
            Heading {
                width: parent.width
                textId: 14700
                color: Theme.white
            }
            Repeater {
                model: page.ItemOption

                Tappable {
                    id: option
                    objectName: "OnClickOption"
                    width: parent.width
                    height: 430
                    pressedScale: 0.98
                    onTapped: page.OnClickOption(index)

                    Panel {
                        anchors.fill: parent
                        color: entry.Grid ? Theme.dusk : Theme.ink
                        border.color: Theme.gold
                        border.width: entry.Grid ? 10 : 0
                    }
                    RuneCard {
                        x: 44
                        y: 44
                        width: 260
                        face: entry.Face
                        showLevel: false
                        transform: Scale {
                            id: flip
                            origin.x: 130
                        }
                    }
                    Line {
                        x: 345
                        y: 36
                        width: parent.width - x - 130
                        text: entry.Title
                        size: Theme.large
                        bold: true
                        color: entry.Grid ? Theme.gold : Theme.white
                    }
                    Label {
                        x: 345
                        y: 118
                        width: parent.width - x - (page.RerollButton ? 140 : 36)
                        height: 285
                        text: entry.Content
                        size: 40
                        minSize: 30
                        color: Theme.white
                    }
                    Icon {
                        x: parent.width - 106
                        y: 32
                        name: entry.Grid ? "check_circle" : "radio_button_unchecked"
                        size: 72
                        color: entry.Grid ? Theme.gold : Theme.muted
                    }
                    IconButton {
                        objectName: "OnClickReorll"
                        visible: page.RerollButton
                        x: parent.width - 132
                        y: parent.height - 134
                        icon: "casino"
                        color: Theme.white
                        fill: Theme.violet
                        onTapped: page.OnClickReorll(index)
                    }
                    SequentialAnimation {
                        id: deal
                        running: true
                        PropertyAction {
                            target: flip
                            property: "xScale"
                            value: 0
                        }
                        PauseAnimation {
                            duration: 80 + 140 * Math.max(0, index)
                        }
                        NumberAnimation {
                            target: flip
                            property: "xScale"
                            to: 1
                            duration: 380
                            easing.type: Easing.OutBack
                        }
                    }
                    Connections {
                        function onRerolled(which) {
                            if (which === index)
                                deal.restart();
                        }

                        target: page
                    }
                }
            }
            Line {
                width: parent.width
                textId: page.RerollButton ? 14702 : 14703
                size: 40
                align: Qt.AlignCenter
                color: Theme.lilac
            }
            Button {
                objectName: "OnConfirm"
                width: parent.width
                enabled: page.ConfirmButton
                textId: 14701
                color: Theme.gold
                onTapped: page.OnConfirm()
            }
        }
    }
}

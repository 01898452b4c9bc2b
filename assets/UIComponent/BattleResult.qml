import QtQuick
import Glimmercast
import Kit
import "Result"

UIBattleResult {
    id: page

    z: 21
    isCache: true

    Shade {
        color: Theme.alpha(Theme.black, 0.93)
    }
    Item {
        id: rewards
        visible: !page.SkillOptionLayout
        y: (parent.height - height) / 2
        width: parent.width
        height: 1960

        Emblem {
            id: emblem
            y: 20
            source: page.Dead ? "Live/Offline.svg" : "Live/Trophy.svg"
            shines: !page.Dead
        }
        Heading {
            y: 430
            width: parent.width
            textId: page.Dead ? 11501 : 11500
            size: 84
            color: page.Dead ? Theme.lilac : Theme.gold
        }
        Label {
            y: 535
            width: parent.width
            textId: page.Dead ? 11503 : 11502
            align: Qt.AlignHCenter
            color: Theme.lilac
        }
        Row {
            x: 60
            y: 630
            spacing: 25
            Tally {
                width: page.SubscribeShown ? 490 : 1005
                picture: "ItemIcon/Item_Coin.svg"
                captionId: 11504
                figure: page.Coin
                tone: Theme.gold
                doubled: page.DoubleCoin
            }
            Tally {
                visible: page.SubscribeShown
                width: 490
                picture: "ItemIcon/Item_Subscribe.svg"
                captionId: 11505
                figure: page.Subscribe
                tone: Theme.pink
                doubled: page.DoubleSubscriber
            }
        }
        Panel {
            x: 60
            y: 865
            width: 1005
            height: 190
            dark: true

            Rectangle {
                id: medal
                x: 30
                anchors.verticalCenter: parent.verticalCenter
                width: 136
                height: 136
                radius: 68
                color: page.LeveledUp ? Theme.gold : Theme.violet
                border.color: Theme.alpha(Theme.white, 0.5)
                border.width: 6
                Line {
                    anchors.fill: parent
                    anchors.margins: 16
                    text: page.PlayerLevel
                    size: 66
                    bold: true
                    align: Qt.AlignCenter
                    color: page.LeveledUp ? Theme.night : Theme.white
                }
            }
            Label {
                id: progress
                x: 196
                y: 32
                transformOrigin: Item.Left
                textId: page.LeveledUp ? 11507 : 11506
                bold: true
                color: page.LeveledUp ? Theme.gold : Theme.lilac
            }
            Label {
                anchors.right: parent.right
                anchors.rightMargin: 40
                y: 32
                text: page.SubscribePercent
                bold: true
                color: Theme.white
            }
            Bar {
                x: 196
                y: 104
                width: 769
                height: 46
                value: page.EXPBar
                animated: false
                fill: page.LeveledUp ? Theme.gold : Theme.pink
            }
            Confetti {
                id: confetti
                anchors.centerIn: parent
            }
        }
        Panel {
            visible: page.GainItemGrid.count > 0
            x: 60
            y: 1080
            width: 1005
            height: loot.height + 150
            dark: true

            Label {
                x: 40
                y: 28
                textId: 11508
                bold: true
                color: Theme.white
            }
            Label {
                anchors.right: parent.right
                anchors.rightMargin: 40
                y: 34
                textId: 11509
                size: Theme.caption
                color: Theme.lilac
            }
            // Up to two rows of five; a longer haul takes narrower cells in three rows, clear of the button.
            Grid {
                id: loot

                readonly property int count: page.GainItemGrid.count
                readonly property int cell: count > 10 ? Math.floor((925 - (columns - 1) * spacing) / columns) : count > 4 ? 172 : 210

                anchors.horizontalCenter: parent.horizontalCenter
                y: 108
                columns: count > 10 ? Math.max(6, Math.ceil(count / 3)) : Math.min(5, count)
                spacing: 18

                Repeater {
                    model: page.GainItemGrid
                    Cell {
                        size: loot.cell
                        source: entry.picture
                        MouseArea {
                            objectName: "OpenInfo"
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: page.OpenInfo(entry.Name, entry.Content)
                            onExited: page.CloseInfo()
                        }
                        SequentialAnimation on scale  {
                            PropertyAction {
                                value: 0
                            }
                            PauseAnimation {
                                duration: 300 + 110 * Math.max(0, index)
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
        Label {
            visible: page.GainItemGrid.count === 0
            x: 140
            y: 1220
            width: 845
            textId: 11510
            align: Qt.AlignHCenter
            color: Theme.lilac
        }
        Panel {
            x: 90
            y: 1160 - height
            width: 945
            height: info.height + 80
            opacity: page.Info ? 1 : 0
            visible: opacity > 0

            Column {
                id: info
                x: 44
                y: 40
                width: parent.width - 88
                spacing: 10
                Line {
                    width: parent.width
                    text: page.InfoName
                    size: Theme.large
                    bold: true
                    color: Theme.pink
                }
                Label {
                    width: parent.width
                    text: page.InfoContent
                }
            }
            Behavior on opacity  {
                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
        Button {
            objectName: "OnClickBack"
            visible: page.BackButton
            x: 160
            y: 1720
            width: 805
            height: 150
            text: page.BackButtonText
            textSize: 54
            color: page.LeveledUp ? Theme.gold : Theme.pink
            onTapped: page.OnClickBack()
        }
    }
    Item {
        visible: page.SkillOptionLayout
        y: rewards.y
        width: parent.width
        height: rewards.height

        Heading {
            y: 70
            width: parent.width
            textId: 11507
            size: 84
            color: Theme.gold
        }
        Label {
            y: 180
            width: parent.width
            textId: 11511
            align: Qt.AlignHCenter
            color: Theme.lilac
        }
        Repeater {
            model: page.Options
            RuneOffer {
                objectName: "OnSelectSkill"
                y: 290 + 460 * index
                visible: index < page.OptionsShown
                option: entry
                selected: index === page.SelectIndex
                onTapped: page.OnSelectSkill(index)
            }
        }
        Button {
            objectName: "OnClickConfirm"
            visible: page.SelectIndex >= 0
            x: 160
            y: 1720
            width: 805
            height: 150
            textId: 11512
            textSize: 54
            color: Theme.gold
            onTapped: page.OnClickConfirm()
        }
    }
    Clip {
        of: page
        trigger: "LevelUp"
        ScriptAction {
            script: confetti.pop()
        }
        NumberAnimation {
            targets: [medal, progress]
            property: "scale"
            to: 1.5
            duration: 160
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            targets: [medal, progress]
            property: "scale"
            to: 1
            duration: 450
            easing.type: Easing.OutBounce
        }
    }
}

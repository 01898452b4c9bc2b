import QtQuick
import Glimmercast
import Kit
import "Battle"

BattleUI {
    id: page

    readonly property bool inDanger: page.PlayerHpBar <= 0.25
    readonly property bool fallen: page.PlayerHpBar <= 0

    uiType: UIControllerBasic.Standalone
    isCache: true
    z: 11
    playerAnimator: player
    playerBattleInfoArea: messages
    playerBattleStateArea: icons
    playerEffectPrefabAnchor: playerAnchor
    screenEffectPrefabAnchor: screenAnchor
    manaErrorArea: refusals
    cardViewRoot: hand
    cardViewAnchors: slots

    // The player is behind the camera: a blow reddens the picture, and an attack swings the selfie stick into it.
    BattleEffectObject {
        id: player

        property real pain: 0

        width: parent.width
        height: parent.height - 580

        Picture {
            anchors.fill: parent
            visible: opacity > 0
            opacity: page.fallen ? 1 : Math.max(player.pain, page.inDanger ? 0.35 : 0)
            detail: 0.25
            fill: Picture.Stretch
            source: "BattleUI/Hurt.svg"
        }
        Picture {
            id: stick

            x: 860
            y: parent.height - height + 170
            width: 290
            height: 870
            visible: swing.running
            transformOrigin: Item.Bottom
            source: "BattleUI/SelfieStick.svg"
        }
        Clip {
            id: swing

            of: player
            trigger: "Attack"

            NumberAnimation {
                target: stick
                property: "rotation"
                from: 35
                to: -32
                duration: 110
                easing.type: Easing.OutCubic
            }
            NumberAnimation {
                target: stick
                property: "rotation"
                to: 50
                duration: 220
                easing.type: Easing.InQuad
            }
        }
        Clip {
            of: player
            trigger: "Hit"

            ParallelAnimation {
                NumberAnimation {
                    target: player
                    property: "pain"
                    from: 0.9
                    to: 0
                    duration: 420
                }
                NumberAnimation {
                    target: status
                    property: "x"
                    from: 30
                    to: 0
                    duration: 420
                    easing.type: Easing.OutElastic
                }
                NumberAnimation {
                    target: avatar
                    property: "rotation"
                    from: -30
                    to: 0
                    duration: 420
                    easing.type: Easing.OutBack
                }
            }
        }
    }
    Item {
        id: screenAnchor
        x: parent.width / 2
        y: desk.y
    }
    Item {
        id: desk

        property real sunk: 0

        y: parent.height - height + sunk
        width: parent.width
        height: 620

        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: 48
            color: Theme.night

            Rectangle {
                y: 152
                width: parent.width
                height: parent.height - y
                color: Theme.ink
            }
        }
        Item {
            id: status

            Avatar {
                id: avatar
                x: 24
                y: 14
                size: 124
                source: page.PlayerAvatar
                ring: page.inDanger ? Theme.red : Theme.pink
                scale: page.fallen ? 0.8 : 1
            }
            Row {
                id: icons

                readonly property int iconSize: 72

                x: 166
                y: 6
                scale: Math.min(1, 560 / width)
                transformOrigin: Item.BottomLeft
            }
            Label {
                visible: icons.children.length === 0
                x: 176
                y: 22
                textId: 10206
                size: Theme.caption
                bold: true
                color: Theme.lilac
            }
            Meter {
                objectName: "PlayerHpBar"
                x: 162
                y: 78
                width: 566
                height: 60
                value: page.PlayerHpBar
                fill: page.inDanger ? Theme.red : page.PlayerHpBar <= 0.5 ? Theme.orange : Theme.green

                Line {
                    anchors.fill: parent
                    text: page.PlayerHP
                    size: 42
                    bold: true
                    align: Qt.AlignCenter
                    color: Theme.white
                    outlineColor: Theme.black
                    outlineWidth: 5
                }
            }
        }
        Row {
            x: 746
            y: 16

            BattleSwitch {
                objectName: "OnClickSwitchAuto"
                icon: "autorenew"
                textId: 10202
                lit: page.AutoSwitch
                onTapped: page.OnClickSwitchAuto()
            }
            BattleSwitch {
                objectName: "OnClickAccelerate"
                icon: "fast_forward"
                text: "×" + page.AccelerateSwitch
                lit: page.AccelerateSwitch !== "1"
                onTapped: page.OnClickAccelerate()
            }
            BattleSwitch {
                objectName: "SetBattlePause"
                icon: "pause"
                textId: 10203
                onTapped: page.SetBattlePause()
            }
        }
        Column {
            objectName: "DrawPile"
            x: 972
            y: 162
            spacing: 8

            Line {
                width: 124
                height: 46
                textId: 10204
                size: 32
                bold: true
                align: Qt.AlignCenter
                color: Theme.lilac
            }
            Repeater {
                model: 3

                Picture {
                    x: 6 + index * 6
                    width: 112 - index * 12
                    height: width
                    opacity: 1 - index * 0.2
                    source: page.CarddeckImage[index] ?? ""
                }
            }
        }
        Item {
            objectName: "ManaBar"
            y: 556
            width: 950
            height: 50

            Picture {
                x: 34
                y: -6
                width: 54
                height: 60
                source: "BattleUI/Mana.svg"
            }
            Line {
                x: 96
                width: 160
                height: 48
                text: page.PlayerMana
                size: 44
                bold: true
                color: Theme.white
            }
            Rectangle {
                id: well

                x: 262
                y: 6
                width: 680
                height: 38
                radius: 12
                color: Theme.black

                Rectangle {
                    width: well.width * Math.max(0, page.PlayerManaBar)
                    height: parent.height
                    radius: 12
                    color: page.PlayerManaBar > 1 ? Theme.gold : Theme.sky

                    Behavior on width  {
                        NumberAnimation {
                            duration: 180
                            easing.type: Easing.OutCubic
                        }
                    }
                }
                Repeater {
                    model: 9

                    Rectangle {
                        x: (index + 1) * well.width / 10 - 3
                        width: 6
                        height: well.height
                        color: Theme.ink
                    }
                }
            }
        }
        Item {
            id: hand
        }
        Item {
            id: slots

            Item {
                x: 44
                y: 172
                width: 276
                height: 368
            }
            Item {
                x: 354
                y: 172
                width: 276
                height: 368
            }
            Item {
                x: 664
                y: 172
                width: 276
                height: 368
            }
        }
        Item {
            id: refusals
            y: 330
        }

        NumberAnimation on sunk  {
            running: page.visible
            from: 620
            to: 0
            duration: Theme.slide
            easing.type: Easing.OutCubic
        }
    }
    // Beside the comments, which would cover them.
    Item {
        id: playerAnchor
        x: 780
        y: desk.y - 170
        scale: 1.25
    }
    Item {
        id: messages
        x: 840
        y: desk.y - 130
    }
    // A quick tap is over before the box shows.
    Panel {
        id: info

        x: Theme.margin
        y: desk.y - height - 420
        width: parent.width - 2 * Theme.margin
        height: lines.height + 64
        visible: page.Info
        color: Theme.alpha(Theme.night, 0.95)
        border.color: Theme.violet
        border.width: 4

        Column {
            id: lines

            x: 40
            y: 30
            width: parent.width - 80
            spacing: 8

            Line {
                width: parent.width
                text: page.InfoName
                size: Theme.large
                bold: true
                color: Theme.gold
            }
            Label {
                width: parent.width
                text: page.InfoText
                color: Theme.white
            }
        }

        SequentialAnimation on opacity  {
            running: info.visible

            PropertyAction {
                value: 0
            }
            PauseAnimation {
                duration: 180
            }
            NumberAnimation {
                to: 1
                duration: Theme.quick
            }
        }
    }
}

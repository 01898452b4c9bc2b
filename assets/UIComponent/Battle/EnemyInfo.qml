import QtQuick
import Glimmercast
import Kit

// Its origin is just above the enemy's head.
UIBattle_EnemyInfo {
    id: widget

    readonly property bool imminent: widget.EnemyCountDownBar > 0.75

    enemyBattleStateArea: icons
    enemyStatusEffectArea: cover

    Item {
        id: bars

        objectName: "EnemyBars"
        x: -width / 2
        y: -height
        width: 256
        height: 98
        visible: opacity > 0
        opacity: widget.Hidden ? 0 : 1

        // Shapes first and pictures after, so that each kind is drawn in one go.
        Meter {
            width: parent.width
            height: 44
            value: widget.EnemyHp
            fill: Theme.red

            Line {
                visible: widget.RevealsHp
                anchors.fill: parent
                text: widget.EnemyHpText
                size: 32
                bold: true
                align: Qt.AlignCenter
                color: Theme.white
                outlineColor: Theme.black
                outlineWidth: 4
            }
        }
        Rectangle {
            y: 48
            width: parent.width
            height: 42
            radius: 21
            color: Theme.alpha(Theme.black, 0.8)

            Rectangle {
                x: 44
                y: 13
                width: 116
                height: 16
                radius: 8
                color: Theme.dusk

                Rectangle {
                    id: charge
                    width: parent.width * Math.max(0, Math.min(1, widget.EnemyCountDownBar))
                    height: 16
                    radius: 8
                    color: widget.imminent ? Theme.pink : Theme.gold
                }
            }
            Icon {
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                name: "bolt"
                size: 36
                color: charge.color
            }
            Line {
                x: 170
                width: 80
                height: parent.height
                text: widget.EnemyCountDown
                size: 32
                bold: true
                color: widget.imminent ? Qt.lighter(Theme.pink, 1.3) : Theme.white
            }
        }
        Flow {
            id: icons

            // A crowd of icons shrinks rather than bury the enemy behind.
            readonly property int iconSize: width / Math.max(4, Math.min(children.length, 6))

            y: -height - 2
            width: parent.width
        }
        Item {
            id: cover
            anchors.fill: parent
        }

        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }
}

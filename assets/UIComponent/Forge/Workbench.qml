import QtQuick
import Glimmercast
import Kit

// The piece on the anvil, the materials, the odds and the price.
Item {
    id: bench

    required property UIBlacksmith page

    Scroll {
        anchors.fill: parent
        anchors.bottomMargin: 170
        padding: 30
        interactive: contentHeight > height

        Smithy {
            room: bench.height

            Tappable {
                objectName: "OnClickSelectTargetEquipment"
                anchors.fill: parent
                onTapped: bench.page.OnClickSelectTargetEquipment()

                Panel {
                    id: vacancy
                    visible: !bench.page.HasTarget
                    anchors.fill: parent
                    anchors.margins: 24
                    color: Theme.shade
                    border.color: Theme.gold
                    border.width: 6

                    Icon {
                        anchors.centerIn: parent
                        name: "add"
                        size: 130
                        color: Theme.gold
                    }
                    SequentialAnimation on scale  {
                        running: vacancy.visible
                        loops: Animation.Infinite
                        NumberAnimation {
                            to: 1.06
                            duration: 700
                            easing.type: Easing.InOutSine
                        }
                        NumberAnimation {
                            to: 1
                            duration: 700
                            easing.type: Easing.InOutSine
                        }
                    }
                }
                Picture {
                    visible: bench.page.HasTarget
                    anchors.fill: parent
                    source: bench.page.equipmentImage
                }
                Chip {
                    visible: bench.page.HasTarget
                    x: -40
                    y: -20
                    text: bench.page.equipmentLevel
                    size: 38
                    color: Theme.gold
                    textColor: Theme.night
                }
                Chip {
                    visible: bench.page.HasTarget
                    x: 236
                    y: -20
                    icon: "swap_horiz"
                    size: 38
                    color: Theme.white
                    textColor: Theme.violet
                }
            }
        }
        Card {
            Heading {
                width: parent.width
                text: bench.page.equipmentTitle
                size: 54
                color: Theme.white
            }
            Label {
                visible: bench.page.HasTarget
                width: parent.width
                text: bench.page.equipmentDescription
                size: 40
                lineHeight: 1.2
                align: Qt.AlignHCenter
                color: Theme.lilac
            }
            Bonuses {
                visible: bench.page.HasTarget
                model: bench.page.attributeArea
            }
        }
        Card {
            Odds {
                visible: bench.page.materialSlot.count > 0
                page: bench.page
            }
            Label {
                visible: bench.page.materialSlot.count === 0
                width: parent.width
                height: 110
                textId: 15405
                size: 40
                minSize: 32
                align: Qt.AlignCenter
                color: Theme.lilac
            }
            Tappable {
                id: tray

                readonly property real pitch: (width + 16) / 6

                objectName: "OnClickSelectMaterial"
                width: parent.width
                height: pitch - 16
                pressedScale: 0.98
                onTapped: bench.page.OnClickSelectMaterial()

                Repeater {
                    model: 6

                    Panel {
                        x: index * tray.pitch
                        width: tray.height
                        height: width
                        radius: 26
                        color: Theme.night

                        Icon {
                            anchors.centerIn: parent
                            name: "add"
                            color: bench.page.HasTarget && index === bench.page.materialSlot.count ? Theme.gold : Theme.dusk
                        }
                    }
                }
                Repeater {
                    model: bench.page.materialSlot

                    Cell {
                        x: index * tray.pitch
                        size: tray.height
                        source: entry
                    }
                }
            }
        }
    }
    Row {
        x: 30
        y: parent.height - 155
        spacing: Theme.gap

        Chip {
            id: cost
            width: 340
            height: 130
            picture: "ItemIcon/Item_Coin.svg"
            text: bench.page.costText
            size: Theme.large
            color: Theme.ink
        }
        Button {
            objectName: "OnConfirmEnchant"
            width: bench.width - cost.width - 84
            icon: "hardware"
            textId: 15402
            color: Theme.orange
            dimmed: bench.page.materialSlot.count === 0
            onTapped: bench.page.OnConfirmEnchant()
        }
    }
}

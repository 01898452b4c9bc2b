import QtQuick
import Glimmercast
import Kit

// The six equipment slots.
Item {
    id: panel

    required property UIHeroInfo page
    readonly property int shelf: 560 + extra
    // Taller phones get roomier tiles.
    readonly property int extra: (page.height - 2000) / 4

    height: 2 * shelf

    Repeater {
        model: 2

        Line {
            x: 12
            y: index * panel.shelf
            width: panel.width
            height: 100
            textId: index === 0 ? 11020 : 11027
            size: 46
            bold: true
            color: Theme.white
        }
    }
    Repeater {
        model: panel.page.EquipGid

        SlotButton {
            name: "OnClickEquipment"
            x: index % 3 * (width + Theme.gap)
            y: 104 + Math.floor(index / 3) * panel.shelf
            width: (panel.width - 2 * Theme.gap) / 3
            height: 430 + panel.extra
            onTapped: panel.page.OnClickEquipment(entry.type)
            onHeld: panel.page.DirectShowInfo(entry.type)

            Panel {
                anchors.fill: parent
                color: entry.isWorn ? Theme.ink : Theme.night
                border.color: entry.isWorn ? Theme.violet : Theme.ink
                border.width: 6
            }
            Picture {
                visible: entry.isWorn
                x: 10
                y: 6 + panel.extra / 2
                width: parent.width - 20
                height: width
                source: "Hero/Glow.svg"
            }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 44 + panel.extra / 4
                width: 230 + panel.extra / 2
                height: width
                source: entry.picture
                opacity: entry.isWorn ? 1 : 0.2
            }
            Chip {
                visible: entry.isWorn
                x: 18
                y: 18
                text: entry.level
                color: Theme.gold
                textColor: Theme.night
            }
            Icon {
                visible: !entry.isWorn
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 144
                name: "add_circle"
                size: 60
                color: Theme.violet
            }
            Label {
                x: 16
                y: parent.height - 158
                width: parent.width - 32
                height: 88
                text: entry.name
                size: 40
                minSize: 32
                maxLines: 2
                lineHeight: 1.05
                bold: true
                align: Qt.AlignCenter
                color: Theme.white
            }
            Line {
                x: 16
                y: parent.height - 72
                width: parent.width - 32
                height: 52
                textId: 11020 + entry.type
                size: Theme.caption
                align: Qt.AlignCenter
                color: Theme.lilac
            }
            RedDot {
                visible: entry.isNew
                x: parent.width - 56
                y: 22
            }
        }
    }
}

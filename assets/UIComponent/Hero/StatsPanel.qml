import QtQuick
import Glimmercast
import Kit

// The seven attributes, and the points that can be spent on them.
Column {
    id: panel

    required property UIHeroInfo page
    // Taller phones get roomier rows.
    readonly property int rowHeight: 124 + (page.height - 2000) / 8

    spacing: 16

    Item {
        width: parent.width
        height: 136

        Label {
            id: caption
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            textId: 11003
            size: 46
            bold: true
            color: Theme.white
        }
        Chip {
            x: caption.x + caption.width + Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            icon: "auto_awesome"
            text: panel.page.UnallocatePoint
            size: 46
            color: panel.page.UnallocatePoint > 0 ? Theme.gold : Theme.ink
            textColor: panel.page.UnallocatePoint > 0 ? Theme.night : Theme.lilac
        }
        Button {
            objectName: "OnConfirmLevelUp"
            visible: panel.page.UnallocatePointConfirmButton
            anchors.right: parent.right
            icon: "check"
            textId: 11004
            color: Theme.green
            onTapped: panel.page.OnConfirmLevelUp()
        }
        Button {
            objectName: "OnClickResetAttribute"
            visible: panel.page.ResetButton
            anchors.right: parent.right
            icon: "replay"
            textId: 11005
            color: Theme.sky
            quiet: true
            dimmed: panel.page.FreeResetUsed
            onTapped: panel.page.OnClickResetAttribute()
        }
    }
    Repeater {
        model: panel.page.Stats

        Panel {
            width: panel.width
            height: panel.rowHeight
            dark: true

            Picture {
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 104
                height: 104
                source: "BattleUI/Buff/BuffIcon_" + ["Attack", "Defence", "Int", "Luck", "Charm", "Humour", "MaxHp"][index] + ".svg"
            }
            Line {
                x: 148
                y: parent.height / 2 - 56
                width: 520
                height: 60
                textId: index < 6 ? 20 + index : 11006
                size: 44
                bold: true
                color: Theme.white
            }
            Line {
                x: 148
                y: parent.height / 2 + 4
                width: 520
                height: 50
                textId: 11011 + index
                size: 38
                color: Theme.lilac
            }
            IconButton {
                objectName: "SubstractBasicPoint"
                visible: entry.isPending
                x: parent.width - 386
                anchors.verticalCenter: parent.verticalCenter
                icon: "remove"
                size: 58
                color: Theme.white
                fill: Theme.dusk
                onTapped: panel.page.SubstractBasicPoint(entry.attribute)
            }
            Line {
                x: parent.width - (panel.page.HeroInfoReddot ? 270 : 170)
                width: 140
                height: parent.height
                text: entry.value
                size: Theme.title
                bold: true
                align: Qt.AlignCenter
                color: entry.isPending ? Theme.gold : Theme.white
            }
            IconButton {
                objectName: "AddBasicPoint"
                visible: panel.page.UnallocatePoint > 0
                x: parent.width - 134
                anchors.verticalCenter: parent.verticalCenter
                icon: "add"
                size: 58
                color: Theme.white
                fill: Theme.pink
                onTapped: panel.page.AddBasicPoint(entry.attribute)
            }
        }
    }
}

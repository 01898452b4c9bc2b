import QtQuick
import Glimmercast
import Kit

// The pieces that fit a slot, or what one of them does.
Sheet {
    id: sheet

    required property UIHeroInfo page

    open: page.OpenOverlay === UIHeroInfo.EquipmentChoice
    dark: true
    outsideName: "CloseSelectEquipment"
    closeName: "CloseSelectEquipment"
    onOutsideTapped: page.CloseSelectEquipment()
    onCloseTapped: page.CloseSelectEquipment()

    SheetTitle {
        visible: !sheet.page.InfoPart
        text: sheet.page.SelectPartTitle
    }
    Tiles {
        visible: !sheet.page.InfoPart
        width: parent.width
        height: count === 0 ? 160 : cellHeight * (count > 12 ? 3.4 : Math.ceil(count / columns))
        model: sheet.page.SelectEquimentGrid

        delegate: ItemCell {
            objectName: "OnClickNewEquipment"
            width: GridView.view.cellWidth
            height: width
            size: 230
            item: entry.cell
            onTapped: sheet.page.OnClickNewEquipment(item.referenceIndex)

            Rectangle {
                visible: entry.isWorn
                anchors.centerIn: parent
                width: 230
                height: 230
                radius: 38
                color: Theme.alpha(Theme.black, 0.5)
            }
            Chip {
                visible: entry.isWorn
                anchors.horizontalCenter: parent.horizontalCenter
                y: 176
                textId: 11029
                size: 30
                color: Theme.green
            }
        }
    }
    Showcase {
        visible: sheet.page.InfoPart
        source: sheet.page.Info.picture
        level: sheet.page.InfoLevel
        title: sheet.page.Info.name
        text: sheet.page.Info.intro + sheet.page.Info.statLines
    }
    ButtonRow {
        visible: sheet.page.InfoPart

        Button {
            objectName: "OnClickInfoPrevious"
            width: parent.half
            icon: "swap_horiz"
            textId: 11028
            color: Theme.lilac
            quiet: true
            onTapped: sheet.page.OnClickInfoPrevious()
        }
        Button {
            objectName: "OnClickEquipOnInfo"
            visible: !sheet.page.ChoseWornPiece
            width: parent.half
            text: sheet.page.InfoFunctionButtonText
            onTapped: sheet.page.OnClickEquipOnInfo()
        }
        Button {
            objectName: "OnClickDisarm"
            visible: sheet.page.ChoseWornPiece
            width: parent.half
            text: sheet.page.InfoFunctionButtonText
            onTapped: sheet.page.OnClickDisarm()
        }
    }
}

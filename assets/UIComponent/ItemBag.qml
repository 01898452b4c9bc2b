import QtQuick
import Glimmercast
import Kit
import "Hero"

UIItemBag {
    id: page
    dark: true

    Component {
        id: cell

        ItemCell {
            objectName: "OnClickItem"
            width: shelves.cellWidth
            height: width
            size: shelves.cellWidth - 26
            item: entry
            onTapped: page.ShowInfo(item.id, item.isEquipment, item.referenceIndex)
        }
    }
    Ground {
        dark: true

        Header {
            id: header
            dark: true
            textId: 12000
            backName: "OnPressBackButton"
            onBack: page.OnPressBackButton()
        }
        Tiles {
            id: shelves
            anchors.fill: parent
            anchors.topMargin: header.height
            anchors.leftMargin: 30
            anchors.rightMargin: 30
            columns: 5
            model: page.equipmentObjectList
            delegate: cell
            onVisibleChanged: positionViewAtBeginning()

            header: BagSection {
                width: shelves.width
                icon: "shield"
                text: page.EquipTitle
            }
            footer: Column {
                topPadding: 30
                bottomPadding: 40

                BagSection {
                    width: shelves.width
                    icon: "inventory_2"
                    text: page.ItemTitle
                }
                Grid {
                    columns: shelves.columns

                    Repeater {
                        model: page.itemObjectList
                        delegate: cell
                    }
                }
            }
        }
    }
    Overlay {
        Sheet {
            open: page.IsInfoShown
            dark: true
            outsideName: "CloseInfo"
            closeName: "CloseInfo"
            onOutsideTapped: page.CloseInfo()
            onCloseTapped: page.CloseInfo()

            Showcase {
                source: page.infoPanel.cell.ItemImage
                level: page.infoPanel.cell.Level
                amount: page.infoPanel.cell.Amount
                title: page.infoPanel.Title
                text: page.infoPanel.InfoContent
            }
            Button {
                objectName: "OnClickFunctionButton"
                visible: text !== ""
                width: parent.width
                text: page.infoPanel.FunctionButtonText
                onTapped: page.OnClickFunctionButton()
            }
        }
    }
}

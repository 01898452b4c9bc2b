import QtQuick

// The tappable cell of an item or piece of equipment; `item` is a ui::ItemTemplate.
Tappable {
    id: area

    property var item
    property alias size: cell.size
    property alias dark: cell.dark
    property alias selected: cell.selected

    implicitWidth: size
    implicitHeight: size

    Cell {
        id: cell
        anchors.centerIn: parent
        source: area.item.ItemImage
        amount: area.item.Amount
        level: area.item.Level
    }
}

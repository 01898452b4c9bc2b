import QtQuick
import Kit

// The labels of a shop `good`.
Column {
    required property var good

    spacing: 8

    Chip {
        visible: parent.good.NewTag
        textId: 133
        size: 30
        color: Theme.pink
    }
    Chip {
        visible: parent.good.OnSaleTag
        textId: 66
        size: 30
        color: Theme.green
    }
    Chip {
        visible: parent.good.HotTag
        textId: 65
        size: 30
        color: Theme.orange
    }
    Chip {
        visible: parent.good.SoldOutTag
        textId: 114
        size: 30
        color: Theme.red
    }
}

import QtQuick
import Glimmercast
import Kit

// Opens the list of an event's boxes, and says how many there are.
Tappable {
    id: button

    required property var track

    objectName: "OnClickNormalGacha"
    width: 170
    height: width
    opacity: track.GachaCount > 0 ? 1 : 0.5
    onTapped: track.OnClickNormalGacha()

    Cell {
        size: parent.width
        source: "ItemIcon/Item_GoldenChest.svg"
        gray: button.track.GachaCount === 0
        amount: button.track.GachaCount
    }
    RedDot {
        visible: button.track.GachaCount > 0
        x: parent.width - 26
        y: -8
    }
}

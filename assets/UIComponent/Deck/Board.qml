import QtQuick
import Glimmercast
import Kit
import "../Hero"

// The honeycomb of slots, as large as fits `room`.
Item {
    id: board

    required property UICardDeck page
    property size room
    readonly property rect centres: page.SlotArea
    readonly property size tile: Qt.size(254, 293)
    readonly property real unit: Math.min(1.35, room.width / (centres.width + tile.width), room.height / (centres.height + tile.height))

    width: (centres.width + tile.width) * unit
    height: (centres.height + tile.height) * unit

    Repeater {
        model: board.page.RuneSlots

        Item {
            id: place

            readonly property bool selected: board.page.isSelectUIShow && board.page.SelectedFrame === entry.SlotTag
            readonly property var face: entry.face

            x: (entry.position.x - board.centres.left) * board.unit
            y: (board.centres.bottom - entry.position.y) * board.unit
            z: selected ? 2 : entry.hasRune ? 1 : 0
            width: board.tile.width * board.unit
            height: board.tile.height * board.unit

            // The hexagons interlock, so each takes the presses of its own row's band alone.
            SlotButton {
                name: "OnClickSlot"
                anchors.centerIn: parent
                width: parent.width
                height: parent.height * 0.75
                onTapped: board.page.OnClickSlot(entry.SlotTag)
                onReleased: board.page.OnPressUpSlot()
                onHeld: board.page.OnPressDownSlot(entry.SlotTag)

                Picture {
                    anchors.centerIn: parent
                    width: place.width
                    height: place.height
                    source: entry.hasRune ? "Hero/SlotLit.svg" : "Hero/SlotEmpty.svg"
                }
                Picture {
                    visible: place.selected
                    anchors.centerIn: parent
                    width: place.width
                    height: place.height
                    source: "Hero/SlotFrame.svg"
                }
                Loader {
                    active: entry.hasRune
                    anchors.centerIn: parent
                    sourceComponent: RuneCard {
                        width: 154 * board.unit
                        face: place.face
                    }
                }
                Chip {
                    visible: entry.isPreset
                    x: parent.width * 0.8 - width * 0.7
                    y: -4
                    icon: "lock"
                    size: 28 * board.unit
                    color: Theme.night
                    textColor: Theme.gold
                }
            }
        }
    }
}

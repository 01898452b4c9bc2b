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
    readonly property size tile: Qt.size(254, 376)
    // The rows lie further apart than in a regular honeycomb, so that a card can fill its slot.
    readonly property real pitch: 326
    readonly property real stretch: pitch / 220
    readonly property real depth: centres.height * stretch + tile.height
    readonly property real unit: Math.max(0.4, Math.min(1.45, room.width / (centres.width + tile.width), room.height / depth))

    width: (centres.width + tile.width) * unit
    height: depth * unit

    Repeater {
        model: board.page.RuneSlots

        Item {
            id: place

            readonly property bool selected: board.page.isSelectUIShow && board.page.SelectedFrame === entry.SlotTag
            readonly property var face: entry.face

            x: (entry.position.x - board.centres.left) * board.unit
            y: (board.centres.bottom - entry.position.y) * board.stretch * board.unit
            z: selected ? 2 : entry.hasRune ? 1 : 0
            width: board.tile.width * board.unit
            height: board.tile.height * board.unit
            scale: selected ? 1.15 : 1

            Behavior on scale  {
                NumberAnimation {
                    duration: Theme.quick
                }
            }

            // The hexagons interlock, so each takes the presses of its own row's band alone.
            SlotButton {
                name: "OnClickSlot"
                anchors.centerIn: parent
                width: parent.width
                height: board.pitch * board.unit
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
                    width: place.width * 1.06
                    height: place.height * 1.04
                    source: "Hero/SlotFrame.svg"
                }
                Loader {
                    active: entry.hasRune
                    anchors.centerIn: parent
                    sourceComponent: RuneCard {
                        width: 208 * board.unit
                        face: place.face
                    }
                }
                Chip {
                    visible: entry.isPreset
                    x: parent.width * 0.96 - width
                    y: 8 * board.unit
                    icon: "lock"
                    size: 32 * board.unit
                    color: Theme.night
                    textColor: Theme.gold
                }
            }
        }
    }
}

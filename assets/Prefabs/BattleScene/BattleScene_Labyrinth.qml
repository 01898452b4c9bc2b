import QtQuick
import Kit
import "Parts"

Stage {
    scenery: Qt.resolvedUrl("Labyrinth.json")
    ground: Theme.dusk
}

import QtQuick
import Kit
import "Parts"

Stage {
    scenery: Qt.resolvedUrl("Starlake.json")
    ground: Theme.dusk
}

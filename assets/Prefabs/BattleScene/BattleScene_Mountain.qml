import QtQuick
import Kit
import "Parts"

Stage {
    scenery: Qt.resolvedUrl("Mountain.json")
    ground: Qt.darker(Theme.orange, 1.2)
}

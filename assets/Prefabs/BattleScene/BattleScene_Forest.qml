import QtQuick
import Kit
import "Parts"

Stage {
    scenery: Qt.resolvedUrl("Forest.json")
    ground: Theme.green
}

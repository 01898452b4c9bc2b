import QtQuick
import Kit
import "Parts"

Stage {
    scenery: Qt.resolvedUrl("OhfBlvd.json")
    ground: Theme.lilac
}

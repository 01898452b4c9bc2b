import QtQuick
import "../Pieces"

Meadow {
    source: Qt.resolvedUrl("Rocks_001.svg")
}

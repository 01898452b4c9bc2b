import QtQuick
import "../Pieces"

Meadow {
    source: Qt.resolvedUrl("Grass_Green_002.svg")
}

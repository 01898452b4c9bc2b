import QtQuick
import "../Pieces"

Meadow {
    source: Qt.resolvedUrl("Board_001.svg")
}

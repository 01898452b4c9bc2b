import QtQuick
import "../Pieces"

Meadow {
    source: Qt.resolvedUrl("Gate_001.svg")
}

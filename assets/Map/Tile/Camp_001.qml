import QtQuick
import "../Pieces"

Meadow {
    source: Qt.resolvedUrl("Camp_001.svg")
}

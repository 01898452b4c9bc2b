import QtQuick
import "../Pieces"

Meadow {
    source: Qt.resolvedUrl("Path_001.svg")
}

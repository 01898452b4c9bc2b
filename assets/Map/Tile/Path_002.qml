import QtQuick
import "../Pieces"

Meadow {
    source: Qt.resolvedUrl("Path_002.svg")
}

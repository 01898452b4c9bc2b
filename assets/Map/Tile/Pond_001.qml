import QtQuick
import "../Pieces"

Slab {
    source: Qt.resolvedUrl("Pond_001.svg")
}

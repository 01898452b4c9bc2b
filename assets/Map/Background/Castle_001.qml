import QtQuick
import "../Pieces"

Cutout {
    source: Qt.resolvedUrl("Castle_001.svg")
    frame: Qt.rect(-1.9, -4, 3.8, 6.6)
    bob: 0.3
}

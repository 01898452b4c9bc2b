import QtQuick
import "../Pieces"

Cutout {
    source: Qt.resolvedUrl("Islet_001.svg")
    frame: Qt.rect(-1.9, -2.6, 3.8, 5.2)
    bob: 0.35
}

import QtQuick
import "../Pieces"

Cutout {
    source: Qt.resolvedUrl("Food_001.svg")
    frame: Qt.rect(-1.9, -2.9, 3.8, 3.8)
}

import QtQuick
import "../Pieces"

Cutout {
    source: Qt.resolvedUrl("Dragon_002.svg")
    frame: Qt.rect(-1.9, -2.9, 3.8, 3.8)
    breath: 0.05
}

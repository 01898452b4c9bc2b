import QtQuick
import "../Pieces"

Cutout {
    source: Qt.resolvedUrl("Balloon_001.svg")
    frame: Qt.rect(-1.6, -3.3, 3.2, 5)
    bob: 0.6
}

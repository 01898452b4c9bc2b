import QtQuick
import "../Pieces"

Cutout {
    source: Qt.resolvedUrl("Cloud_001.svg")
    frame: Qt.rect(-3, -1.7, 6, 2.5)
    bob: 0.25
}

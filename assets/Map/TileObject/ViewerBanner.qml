import QtQuick
import "../Pieces"

Cutout {
    objectName: "ViewerBanner"
    frame: Qt.rect(-1.2, -1.6, 2.4, 1.4)
    bob: 0.18
}

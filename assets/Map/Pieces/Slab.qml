import QtQuick

// A ground. The middle of its top lies one unit above the tile's position.
Cutout {
    frame: Qt.rect(-2.8, -4.4, 5.6, 7.9)
}

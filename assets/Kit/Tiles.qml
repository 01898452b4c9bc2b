import QtQuick

// A long grid of square cells, which builds only the rows in view.
GridView {
    property int columns: 4

    cellWidth: Math.floor(width / columns)
    cellHeight: cellWidth
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
    cacheBuffer: 0
    clip: true
}

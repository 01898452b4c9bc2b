import QtQuick
import Kit

// A stretch of a track's road, from (x, y) by (dx, dy).
Item {
    id: road

    property real dx
    property real dy
    property bool lit

    rotation: Math.atan2(dy, dx) * 180 / Math.PI

    Rectangle {
        x: -14
        y: -14
        width: Math.hypot(road.dx, road.dy) + 28
        height: 28
        radius: 14
        antialiasing: true
        color: road.lit ? Theme.gold : Theme.dusk
    }
}

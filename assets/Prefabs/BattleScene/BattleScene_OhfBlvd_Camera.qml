import QtQuick
import Kit
import "Parts"

Motes {
    colors: [Theme.pink, Theme.sky, Theme.gold, Theme.white]
    size: Qt.size(22, 12)
    roundness: 0
    drift: Qt.point(120, 640)
    turns: 5
}

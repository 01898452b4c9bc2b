import QtQuick
import Kit
import "Parts"

Motes {
    colors: [Theme.green, Theme.blush, Theme.gold]
    size: Qt.size(26, 13)
    drift: Qt.point(260, 520)
    turns: 2
}

import QtQuick
import Kit
import "Parts"

Motes {
    colors: [Theme.orange, Theme.red, Theme.gold]
    size: Qt.size(24, 13)
    drift: Qt.point(-900, 260)
    turns: 4
}

import QtQuick
import Kit
import "Parts"

Motes {
    colors: [Theme.orange, Theme.gold]
    size: Qt.size(9, 9)
    drift: Qt.point(60, -520)
}

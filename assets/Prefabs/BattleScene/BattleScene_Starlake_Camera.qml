import QtQuick
import Kit
import "Parts"

Motes {
    colors: [Qt.lighter(Theme.gold), Qt.lighter(Theme.sky)]
    size: Qt.size(12, 12)
    drift: Qt.point(90, -200)
}

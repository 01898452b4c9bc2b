import QtQuick
import "../Pieces"

Meadow {
    source: Qt.resolvedUrl("Bush_Green_002.svg")
}

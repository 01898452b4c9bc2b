import QtQuick
import "../Pieces"

Meadow {
    source: Qt.resolvedUrl("Forest_Green_002.svg")
}

import QtQuick
import "../Pieces"

Meadow {
    source: Qt.resolvedUrl("Forest_Green_003.svg")
}

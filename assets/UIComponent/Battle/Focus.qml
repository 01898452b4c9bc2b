import QtQuick
import Glimmercast

// The viewfinder around the chosen enemy.
Element {
    anchors.fill: parent

    Picture {
        anchors.fill: parent
        anchors.margins: 10
        fill: Picture.Stretch
        source: "BattleUI/Focus.svg"

        NumberAnimation on scale  {
            from: 1.5
            to: 1
            duration: 240
            easing.type: Easing.OutBack
        }
    }
}

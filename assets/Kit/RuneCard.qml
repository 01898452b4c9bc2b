import QtQuick
import Glimmercast

// A rune card, three units wide to four high: give it a `face` (a RuneFace) and a width. It takes no taps.
Item {
    id: card

    property var face: ({})
    property bool showLevel: true
    readonly property real unit: width / 300
    readonly property color tone: ({
            "Yellow": Theme.gold,
            "Blue": Theme.sky,
            "Purple": Qt.lighter(Theme.violet, 1.2),
            "Orange": Theme.orange,
            "Support": Theme.pink
        })[face.Tone] ?? Theme.muted

    width: 300
    height: 400 * unit

    Rectangle {
        anchors.fill: parent
        radius: 44 * card.unit
        color: Qt.darker(card.tone, 1.45)
    }
    Rectangle {
        width: parent.width
        height: 388 * card.unit
        radius: 44 * card.unit
        color: Theme.white
        border.color: card.tone
        border.width: 10 * card.unit
    }
    Picture {
        x: 22 * card.unit
        y: x
        width: 256 * card.unit
        height: width
        source: card.face.CardImage ?? ""
    }
    Label {
        x: 20 * card.unit
        y: 284 * card.unit
        width: 260 * card.unit
        height: 90 * card.unit
        text: card.face.Name ?? ""
        size: 42 * card.unit
        minSize: 28 * card.unit
        maxLines: 2
        lineHeight: 1.05
        bold: true
        align: Qt.AlignCenter
    }
    Chip {
        visible: card.showLevel && card.face.Level > 0
        x: 284 * card.unit - width
        y: 284 * card.unit - height
        text: visible ? "Lv" + card.face.Level : ""
        size: 28 * card.unit
        color: Theme.night
    }
    Rectangle {
        visible: card.face.Greyed === true
        anchors.fill: parent
        radius: 44 * card.unit
        color: Theme.alpha(Theme.black, 0.5)
    }
    Picture {
        visible: card.face.CostHidden === false
        x: -16 * card.unit
        y: -22 * card.unit
        width: 100 * card.unit
        height: 112 * card.unit
        source: "BattleUI/Mana.svg"

        Label {
            anchors.fill: parent
            anchors.topMargin: 20 * card.unit
            text: card.face.Cost ?? ""
            size: 56 * card.unit
            bold: true
            align: Qt.AlignCenter
            color: Theme.white
        }
    }
    Chip {
        visible: card.face.NewLabel === true
        x: 312 * card.unit - width
        y: -14 * card.unit
        textId: 10200
        size: 34 * card.unit
        color: Theme.pink
    }
    Rectangle {
        visible: card.face.UpgradeLabel === true
        x: 230 * card.unit
        y: -14 * card.unit
        width: 84 * card.unit
        height: width
        radius: width / 2
        color: Theme.green
        border.color: Theme.white
        border.width: 6 * card.unit

        Icon {
            anchors.centerIn: parent
            name: "arrow_upward"
            size: 58 * card.unit
            color: Theme.white
        }
    }
}

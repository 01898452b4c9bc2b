import QtQuick
import Glimmercast
import Kit

// A piece's bonuses, each with what the next level adds.
Flow {
    id: flow

    property alias model: lines.model

    width: parent.width
    spacing: 16

    Repeater {
        id: lines

        Panel {
            width: lines.count === 1 ? flow.width : (flow.width - flow.spacing) / 2
            height: 92
            radius: 28
            color: Theme.night

            Line {
                x: 28
                width: gain.x - 36
                height: parent.height
                text: entry.attributeText
                bold: true
                color: Theme.white
            }
            Chip {
                id: gain
                x: parent.width - width - 18
                anchors.verticalCenter: parent.verticalCenter
                icon: "arrow_upward"
                text: entry.levelUpAttributeText
                color: text === "+0" ? Theme.dusk : Theme.green
            }
        }
    }
}

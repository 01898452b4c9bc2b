import QtQuick
import Glimmercast
import Kit
import "Forge"

UIBlacksmith {
    id: root
    dark: true
    selectPanel: picker
    resultPanel: outcome

    Ground {
        dark: true

        Header {
            id: header
            dark: true
            textId: picker.visible ? 0 : 15400
            text: picker.selectTitle
            backName: "OnPressBackButton"
            onBack: root.OnPressBackButton()

            Chip {
                visible: picker.visible && !picker.IsSingleSelect
                text: picker.SelectCount
                size: Theme.body
                color: Theme.ink
            }
        }
        Item {
            anchors.fill: parent
            anchors.topMargin: header.height - 30

            Workbench {
                visible: !picker.visible && !outcome.visible
                anchors.fill: parent
                page: root
            }
            Picker {
                id: picker
                visible: false
                anchors.fill: parent
            }
            Outcome {
                id: outcome
                visible: false
                anchors.fill: parent
            }
        }
    }
}

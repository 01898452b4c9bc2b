import QtQuick
import Glimmercast
import Kit

// The three languages, each under its own name.
Sheet {
    id: sheet

    property string current

    signal chosen(string language)

    outsideName: "CloseSelectPage"

    Header {
        textId: 189
        IconButton {
            objectName: "CloseSelectPage"
            icon: "close"
            onTapped: sheet.outsideTapped()
        }
    }
    Repeater {
        model: [["English", 11820], ["Chinese", 11821], ["ChineseSimplifie", 11822]]

        Tappable {
            readonly property bool selected: sheet.current === modelData[0]

            objectName: "OnSwitchLanguage"
            width: parent.width
            height: 150
            pressedScale: 0.98
            onTapped: sheet.chosen(modelData[0])

            Panel {
                anchors.fill: parent
                color: parent.selected ? Theme.blush : Theme.paper
            }
            Line {
                x: Theme.margin
                height: parent.height
                textId: modelData[1]
                size: 46
                bold: parent.selected
            }
            Icon {
                x: parent.width - 110
                height: parent.height
                name: parent.selected ? "check_circle" : "radio_button_unchecked"
                color: parent.selected ? Theme.pink : Theme.muted
            }
        }
    }
}

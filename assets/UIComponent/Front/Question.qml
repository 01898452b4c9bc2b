import QtQuick
import Glimmercast
import Kit

// A question of the start-up, in the built-in texts unless `fixed` is false. It has a second answer when `noName`
// names that operation.
Dialog {
    id: dialog

    property alias icon: glyph.name
    property alias textId: label.textId
    property alias fixed: label.fixed
    property alias yesName: yesButton.objectName
    property int yesTextId: 112
    property string noName
    property int noTextId: 113

    signal yes
    signal no

    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        size: 150
        color: Theme.violet
    }
    Label {
        id: label
        width: parent.width
        fixed: true
        size: 46
        align: Qt.AlignHCenter
    }
    ButtonRow {
        Button {
            objectName: dialog.noName
            visible: dialog.noName !== ""
            width: parent.half
            textId: dialog.noTextId
            fixed: true
            color: Theme.violet
            quiet: true
            onTapped: dialog.no()
        }
        Button {
            id: yesButton
            width: dialog.noName !== "" ? parent.half : parent.width
            textId: dialog.yesTextId
            fixed: true
            onTapped: dialog.yes()
        }
    }
}

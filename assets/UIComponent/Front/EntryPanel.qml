import QtQuick
import Glimmercast
import Kit

// The name entry of a new player, or the welcome of a known one.
Panel {
    id: panel

    property bool isNew
    property bool warning
    property alias name: field.text
    property string greeting

    signal register
    signal login

    x: 70
    y: parent.height - height - 190
    width: parent.width - 140
    height: column.height + 110
    radius: 64

    Column {
        id: column
        x: 55
        y: 55
        width: parent.width - 110
        spacing: 28

        Line {
            width: parent.width
            text: panel.greeting
            textId: panel.isNew ? 13800 : 0
            size: 54
            bold: true
            align: Qt.AlignHCenter
        }
        Label {
            visible: !panel.isNew
            width: parent.width
            textId: 107
            align: Qt.AlignHCenter
            color: Theme.muted
        }
        TextField {
            id: field
            visible: panel.isNew
            width: parent.width
            placeholderId: 102
            maximumLength: 16
            onAccepted: panel.register()
        }
        Label {
            visible: panel.warning
            width: parent.width
            textId: 103
            size: 40
            align: Qt.AlignHCenter
            color: Theme.red
        }
        Button {
            objectName: "OnClickRegist"
            visible: panel.isNew
            width: parent.width
            textId: 104
            onTapped: panel.register()
        }
        Button {
            objectName: "Login"
            visible: !panel.isNew
            width: parent.width
            textId: 105
            onTapped: panel.login()
        }
    }
}

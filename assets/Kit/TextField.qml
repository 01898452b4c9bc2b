import QtQuick

// One line of typed text.
Rectangle {
    id: field

    property alias text: input.text
    property alias placeholderId: hint.textId
    property alias maximumLength: input.maximumLength

    signal accepted

    implicitHeight: 136
    radius: height / 2
    color: Theme.paper
    border.color: input.activeFocus ? Theme.pink : Theme.mist
    border.width: 5

    Line {
        id: hint

        visible: input.text === "" && input.preeditText === ""
        anchors.fill: input
        size: 46
        color: Theme.muted
    }
    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: 56
        anchors.rightMargin: 56
        verticalAlignment: TextInput.AlignVCenter
        font.family: "Inter"
        font.pixelSize: 46
        color: Theme.ink
        selectionColor: Theme.pink
        clip: true
        focus: field.visible
        onAccepted: field.accepted()
    }
}

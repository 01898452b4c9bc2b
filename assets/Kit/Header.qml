import QtQuick

// A page's title row. It has a back arrow when `backName` names that operation; its children sit on the right.
Item {
    id: header

    property alias text: label.text
    property alias textId: label.textId
    property string backName
    property bool dark: false
    default property alias actions: right.data

    signal back

    width: parent.width
    height: 150

    IconButton {
        objectName: header.backName
        visible: header.backName !== ""
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow_back"
        color: label.color
        onTapped: header.back()
    }
    Line {
        id: label

        x: header.backName !== "" ? 140 : Theme.margin
        width: right.x - x - Theme.gap
        height: parent.height
        size: Theme.title
        bold: true
        color: header.dark ? Theme.white : Theme.ink
    }
    Row {
        id: right

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
    }
}

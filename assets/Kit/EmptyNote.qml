import QtQuick

// What a list says while it has nothing to show.
Column {
    property alias icon: glyph.name
    property alias textId: label.textId
    property bool dark: false

    anchors.centerIn: parent
    width: 800
    spacing: Theme.gap

    Icon {
        id: glyph

        anchors.horizontalCenter: parent.horizontalCenter
        size: 180
        color: Theme.alpha(label.color, 0.5)
    }
    Label {
        id: label

        width: parent.width
        align: Qt.AlignHCenter
        color: parent.dark ? Theme.lilac : Theme.muted
    }
}

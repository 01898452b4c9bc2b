import QtQuick

// The ground of a page, which lets no tap through. Its children lie between the home bars, unless it is `full`.
Rectangle {
    id: ground

    property bool dark: false
    property bool full: false
    default property alias content: area.data

    anchors.fill: parent
    color: dark ? Theme.night : Theme.paper

    MouseArea {
        anchors.fill: parent
    }
    Item {
        id: area

        anchors.fill: parent
        anchors.topMargin: ground.full ? 0 : Theme.topBar
        anchors.bottomMargin: ground.full ? 0 : Theme.tabBar
    }
}

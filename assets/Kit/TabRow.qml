import QtQuick

// A row of tabs with a sliding pill. `tabs` are UI text ids or texts; `name` is the operation that `selected` runs.
Rectangle {
    id: row

    property var tabs: []
    property var dots: []
    property int current: 0
    property string name
    // For tabs that each run an operation of their own.
    property var names: []
    property bool dark: false
    readonly property real tabWidth: width / Math.max(1, tabs.length)

    signal selected(int index)

    height: Theme.touch
    radius: height / 2
    color: dark ? Theme.ink : Theme.mist

    Rectangle {
        visible: row.current >= 0
        x: row.current * row.tabWidth + 8
        y: 8
        width: row.tabWidth - 16
        height: row.height - 16
        radius: height / 2
        color: Theme.pink

        Behavior on x  {
            NumberAnimation {
                duration: Theme.slide
                easing.type: Easing.OutCubic
            }
        }
    }
    Repeater {
        model: row.tabs

        Tappable {
            objectName: row.names[index] ?? row.name
            x: index * row.tabWidth
            width: row.tabWidth
            height: row.height
            onTapped: row.selected(index)

            Line {
                anchors.fill: parent
                anchors.margins: 20
                textId: typeof modelData === "number" ? modelData : 0
                text: modelData
                align: Qt.AlignCenter
                bold: true
                color: index === row.current ? Theme.white : row.dark ? Theme.lilac : Theme.muted
            }
            RedDot {
                visible: row.dots[index] === true
            }
        }
    }
}

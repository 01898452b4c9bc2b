import QtQuick
import Glimmercast
import Kit

// One of the six tabs at the foot of the home screen.
Tappable {
    id: button

    property UIHomePage home
    property string tab
    property alias icon: glyph.name
    property alias textId: caption.textId
    property alias dot: mark.visible
    property alias dotColor: mark.color
    property bool prominent: false
    readonly property color tone: home.SelectedTab === tab ? Theme.pink : home.dark ? Theme.lilac : Theme.muted

    width: home.width / 6
    height: Theme.tabBar

    Rectangle {
        x: (parent.width - width) / 2
        y: 20
        width: 136
        height: 88
        radius: 44
        color: button.prominent ? Theme.pink : Theme.alpha(Theme.pink, button.tone === Theme.pink ? 0.14 : 0)

        Icon {
            id: glyph
            anchors.centerIn: parent
            size: 66
            color: button.prominent ? Theme.white : button.tone
        }
        RedDot {
            id: mark
            visible: false
            x: 86
            y: 0
            border.color: button.home.ground
        }
    }
    Line {
        id: caption
        y: 114
        width: parent.width
        size: 32
        bold: true
        align: Qt.AlignHCenter
        color: button.tone
    }
}

import QtQuick
import Glimmercast

// A tutorial made of `Step`s, over a paused battle.
UINewbieBattle {
    id: page

    default property alias content: list.data

    uiType: UIControllerBasic.PopUp
    steps: list
    onVisibleChanged: if (visible)
        SetPlainGuide()

    Item {
        id: list

        readonly property UINewbie guide: page
        readonly property int ceiling: 110

        anchors.fill: parent
    }
}

import QtQuick
import Glimmercast

// A tutorial made of `Step`s. Start its guide when it is `opened`.
UINewbie {
    id: page

    default property alias content: list.data

    signal opened

    uiType: UIControllerBasic.PopUp
    steps: list
    onVisibleChanged: if (visible)
        opened()

    Item {
        id: list

        readonly property UINewbie guide: page
        // Below the banners.
        readonly property int ceiling: 290

        anchors.fill: parent
    }
}

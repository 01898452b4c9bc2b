import QtQuick

// Lifts a page's own dialogs and sheets above the home bars, under which the page itself lies.
Item {
    id: place

    default property alias content: lifted.data

    Item {
        id: lifted

        parent: place.parent.parent
        anchors.fill: parent
        z: Theme.barLayer + 5
        visible: place.visible
    }
}

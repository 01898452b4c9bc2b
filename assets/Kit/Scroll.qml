import QtQuick

// A vertical scroll view whose children stand in a column.
Flickable {
    id: scroll

    property alias spacing: column.spacing
    property int padding: 0
    default property alias content: column.data

    contentHeight: column.height + 2 * padding
    flickableDirection: Flickable.VerticalFlick
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
    clip: true

    Column {
        id: column

        x: scroll.padding
        y: scroll.padding
        width: scroll.width - 2 * scroll.padding
        spacing: Theme.gap
    }
}

import QtQuick
import Glimmercast
import Kit

// A dark panel as high as the column of its children.
Panel {
    default property alias content: column.data

    width: parent.width
    height: column.height + 64
    dark: true

    Column {
        id: column
        x: 32
        y: 32
        width: parent.width - 64
        spacing: 18
    }
}

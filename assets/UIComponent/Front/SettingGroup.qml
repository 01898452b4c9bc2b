import QtQuick
import Kit

Panel {
    default property alias rows: column.data
    width: parent.width
    height: column.height + 20
    Column {
        id: column
        y: 10
        width: parent.width
    }
}

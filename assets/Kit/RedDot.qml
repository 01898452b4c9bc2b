import QtQuick

// Something new waits here. It sits in its parent's upper right corner unless it is placed.
Rectangle {
    x: parent.width - width - 8
    y: 8
    width: 34
    height: width
    radius: width / 2
    color: Theme.red
    border.color: Theme.white
    border.width: 5
}

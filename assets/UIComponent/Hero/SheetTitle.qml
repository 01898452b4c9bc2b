import QtQuick
import Kit

// A sheet's title, clear of its close button.
Heading {
    x: 110
    width: parent.width - 2 * x
    size: 54
    bold: false
    lineHeight: 1.1
    color: Theme.white
}

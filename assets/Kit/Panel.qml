import QtQuick

// A rounded card.
Rectangle {
    property bool dark: false

    radius: Theme.radius
    color: dark ? Theme.ink : Theme.white
}

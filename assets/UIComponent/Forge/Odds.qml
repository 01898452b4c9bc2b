import QtQuick
import Glimmercast
import Kit

// The chances of the three outcomes on one bar.
Item {
    id: odds

    required property UIBlacksmith page
    readonly property real noChangeEnd: width * page.noChangeBar.reach

    width: parent.width
    height: 110

    Bar {
        width: parent.width
        height: 44
        value: odds.page.failBar.reach
        fill: Theme.red
        animated: false
    }
    Bar {
        width: parent.width
        height: 44
        value: odds.page.noChangeBar.reach
        fill: Theme.gold
        color: Theme.clear
        animated: false
    }
    Bar {
        width: parent.width
        height: 44
        value: odds.page.successBar.reach
        fill: Theme.green
        color: Theme.clear
        animated: false
    }
    Label {
        id: success
        y: 58
        text: odds.page.successBar.text
        size: 36
        bold: true
        color: Theme.green
    }
    Label {
        x: Math.max(success.width + Theme.gap, Math.min(odds.noChangeEnd, fail.x - (fail.text ? Theme.gap : 0)) - width)
        y: 58
        text: odds.page.noChangeBar.text
        size: 36
        bold: true
        color: Theme.gold
    }
    Label {
        id: fail
        x: parent.width - width
        y: 58
        text: odds.page.failBar.text
        size: 36
        bold: true
        color: Theme.red
    }
}

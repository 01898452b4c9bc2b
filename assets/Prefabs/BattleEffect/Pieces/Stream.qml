import QtQuick

// Small pictures spread over `spread`, which rise by `rise` one after another; they sink when it is negative.
Item {
    id: stream

    property string art
    property int count: 5
    property real size: 90
    property real spread: 340
    property real rise: 260
    property real spin: 0
    property int at: 0
    property int step: 35
    property int span: 300
    property int fade: 120
    property int ease: Easing.OutQuad

    Repeater {
        model: stream.count

        Mote {
            x: stream.spread * ((index * 0.618 + 0.5) % 1 - 0.5)
            y: -stream.rise / 2 + (index % 3 - 1) * 40
            dy: stream.rise
            art: stream.art
            size: stream.size * (index % 2 ? 0.75 : 1)
            at: stream.at + index * stream.step
            span: stream.span
            fade: stream.fade
            grow: 0.6
            spin: index % 2 ? stream.spin : -stream.spin
            ease: stream.ease
        }
    }
}

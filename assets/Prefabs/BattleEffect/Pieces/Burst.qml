import QtQuick

// Small pictures that fly apart, or together when `inward`.
Item {
    id: burst

    property string art
    property int count: 6
    property real size: 70
    property real reach: 230
    property real drop: 0
    property real spin: 90
    property int at: 0
    property int span: 320
    property bool inward: false

    Repeater {
        model: burst.count

        Mote {
            readonly property real angle: 2 * Math.PI * index / burst.count + burst.reach
            readonly property real far: burst.reach * (index % 2 ? 0.72 : 1)

            x: burst.inward ? 0 : far * Math.cos(angle)
            y: burst.inward ? 0 : far * Math.sin(angle) + burst.drop
            dx: burst.inward ? far * Math.cos(angle) : -x
            dy: burst.inward ? far * Math.sin(angle) : -y
            art: burst.art
            size: burst.size * (index % 2 ? 0.75 : 1)
            at: burst.at
            span: burst.span
            spin: index % 2 ? burst.spin : -burst.spin
            ease: burst.inward ? Easing.InQuad : Easing.OutCubic
        }
    }
}

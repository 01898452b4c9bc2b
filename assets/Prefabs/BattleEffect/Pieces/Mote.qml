import QtQuick
import Glimmercast

// A picture that appears at `at`, and over `span` milliseconds travels to its place from `dx`, `dy` away, grows from
// `grow` to its size and turns by `spin`. It stays for `hold` more, and fades over the last `fade`.
Item {
    id: mote

    property string art
    property real size: 200
    property real aspect: 1
    property int at: 0
    property int span: 250
    property int hold: 0
    property int fade: 120
    property real dx: 0
    property real dy: 0
    property real grow: 1
    property real spin: 0
    property int ease: Easing.OutCubic
    // Another curve for the height makes the path an arc.
    property int fall: ease

    Picture {
        id: picture

        visible: false
        width: mote.size
        height: mote.size * mote.aspect
        source: "Prefabs/BattleEffect/Art/" + mote.art + ".svg"
    }
    SequentialAnimation {
        running: true

        PauseAnimation {
            duration: mote.at
        }
        PropertyAction {
            target: picture
            property: "visible"
            value: true
        }
        ParallelAnimation {
            NumberAnimation {
                target: picture
                property: "x"
                from: to + mote.dx
                to: -picture.width / 2
                duration: mote.span
                easing.type: mote.ease
            }
            NumberAnimation {
                target: picture
                property: "y"
                from: to + mote.dy
                to: -picture.height / 2
                duration: mote.span
                easing.type: mote.fall
            }
            NumberAnimation {
                target: picture
                property: "scale"
                from: mote.grow
                to: 1
                duration: mote.span
                easing.type: mote.ease
            }
            NumberAnimation {
                target: picture
                property: "rotation"
                from: -mote.spin
                to: 0
                duration: mote.span
                easing.type: mote.ease
            }
            SequentialAnimation {
                PauseAnimation {
                    duration: Math.max(0, mote.span + mote.hold - mote.fade)
                }
                NumberAnimation {
                    target: picture
                    property: "opacity"
                    to: 0
                    duration: mote.fade
                }
            }
        }
    }
}

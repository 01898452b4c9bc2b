import QtQuick
import Glimmercast

// A picture that appears at `at`, and over `span` milliseconds travels to its place from `dx`, `dy` away, grows from
// `grow` to its size and turns by `spin`. It stays for `hold` more, and fades over the last `fade`.
Item {
    id: sprite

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
        width: sprite.size
        height: sprite.size * sprite.aspect
        source: "Prefabs/BattleEffect/Art/" + sprite.art + ".svg"
    }
    SequentialAnimation {
        running: true

        PauseAnimation {
            duration: sprite.at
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
                from: to + sprite.dx
                to: -picture.width / 2
                duration: sprite.span
                easing.type: sprite.ease
            }
            NumberAnimation {
                target: picture
                property: "y"
                from: to + sprite.dy
                to: -picture.height / 2
                duration: sprite.span
                easing.type: sprite.fall
            }
            NumberAnimation {
                target: picture
                property: "scale"
                from: sprite.grow
                to: 1
                duration: sprite.span
                easing.type: sprite.ease
            }
            NumberAnimation {
                target: picture
                property: "rotation"
                from: -sprite.spin
                to: 0
                duration: sprite.span
                easing.type: sprite.ease
            }
            SequentialAnimation {
                PauseAnimation {
                    duration: Math.max(0, sprite.span + sprite.hold - sprite.fade)
                }
                NumberAnimation {
                    target: picture
                    property: "opacity"
                    to: 0
                    duration: sprite.fade
                }
            }
        }
    }
}

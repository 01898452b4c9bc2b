import QtQuick
import Glimmercast
import Kit

// A drawn part of a puppet, which turns about its joint. A limb inside another moves with it.
Item {
    id: limb

    readonly property Item rig: parent.rig
    property string art
    // Where the drawing and the joint lie on the puppet.
    property rect box
    property point joint
    // At rest it turns by `sway` degrees, rises by `bob` and grows by `pulse`, `beats` times to a breath.
    property real sway: 0
    property real bob: 0
    property real pulse: 0
    property int beats: 1
    property real lag: 0
    // The degrees it turns at a blow.
    property real swing: 0
    readonly property real wave: Math.sin(beats * rig.time - lag)
    readonly property url source: rig.parent.folder + art + ".svg"

    y: -bob * wave
    transform: [
        Scale {
            origin.x: limb.joint.x
            origin.y: limb.joint.y
            xScale: 1 + limb.pulse * limb.wave
            yScale: xScale
        },
        Rotation {
            origin.x: limb.joint.x
            origin.y: limb.joint.y
            angle: limb.sway * limb.wave + limb.swing * limb.rig.strike
        }
    ]

    Picture {
        source: limb.source
        x: limb.box.x
        y: limb.box.y
        width: limb.box.width
        height: limb.box.height

        Picture {
            visible: opacity > 0
            opacity: limb.rig.flash
            anchors.fill: parent
            source: limb.source
            tint: Theme.white
        }
    }
}

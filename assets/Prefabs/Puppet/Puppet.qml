import QtQuick
import Glimmercast
import Kit

// The rig of everything that stands on a stage. Its limbs follow `time`, `strike` and `hurt`; clips move the whole.
Item {
    id: puppet

    // Milliseconds to a breath.
    property int pace: 2200
    // How high it floats, and how much its chest swells.
    property real hover: 0
    property real swell: 0.022
    property real shadowWidth: width * 0.62

    // From -1, wound up, to 1, at the blow.
    property real strike: 0
    property bool hurt: false
    property real flash: 0
    property real squash: 0
    property real lift: 0
    property real slide: 0
    property real lean: 0
    property real size: 1

    property real clock: 0
    // One turn to a breath.
    readonly property real time: 2 * Math.PI * (clock + start.Offset)
    readonly property real stretch: swell * Math.sin(time) - squash
    default property alias limbs: body.data

    objectName: "puppet"
    anchors.fill: parent

    RandomOffset {
        id: start
    }
    NumberAnimation on clock  {
        running: puppet.visible
        from: 0
        to: 1
        duration: puppet.pace
        loops: Animation.Infinite
    }

    Picture {
        source: "Prefabs/Puppet/Shadow.svg"
        fill: Picture.Stretch
        x: (puppet.width - width) / 2 + puppet.slide
        y: puppet.height - height * 0.72
        width: puppet.shadowWidth
        height: width * 0.22
        scale: puppet.size
    }
    Item {
        id: body

        readonly property Item rig: puppet

        x: puppet.slide
        y: -puppet.lift - puppet.hover * (1 + 0.5 * Math.sin(puppet.time))
        width: puppet.width
        height: puppet.height
        transformOrigin: Item.Bottom
        rotation: puppet.lean
        scale: puppet.size
        transform: Scale {
            origin.x: body.width / 2
            origin.y: body.height
            xScale: 1 - puppet.stretch / 2
            yScale: 1 + puppet.stretch
        }
    }
}

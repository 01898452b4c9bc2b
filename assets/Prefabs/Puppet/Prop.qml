import QtQuick
import Glimmercast
import Kit

// The object of an encounter. It hops toward the option taken, and bounces for a follow-up.
Element {
    id: prop

    property url folder
    property alias pace: puppet.pace
    property alias swell: puppet.swell
    property alias shadowWidth: puppet.shadowWidth
    default property alias limbs: puppet.limbs

    component Hop: Clip {
        id: hop
        property Puppet rig
        property int side: 0
        Pose {
            of: hop.rig
            ms: 90
            squash: 0.12
            strike: -0.3
        }
        Pose {
            of: hop.rig
            ms: 180
            squash: -0.08
            lift: 44
            lean: 8 * hop.side
            slide: 24 * hop.side
            strike: 1
        }
        Pose {
            of: hop.rig
            ms: 150
            squash: 0.08
            slide: 24 * hop.side
            strike: 1
            ease: Easing.InQuad
        }
        Pose {
            of: hop.rig
            ms: 420
            ease: Easing.OutBack
        }
    }

    x: -width / 2
    y: -height
    width: 420
    height: 420

    Puppet {
        id: puppet
        swell: 0
        shadowWidth: 380
    }
    Hop {
        of: prop
        rig: puppet
        trigger: "Left"
        side: -1
    }
    Hop {
        of: prop
        rig: puppet
        trigger: "Right"
        side: 1
    }
    Hop {
        of: prop
        rig: puppet
        trigger: "Next"
    }
}

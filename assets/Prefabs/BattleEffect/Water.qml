import QtQuick
import "Pieces"

// A ball of water that bursts into droplets.
Effect {
    id: effect

    duration: 480

    Mote {
        art: "WaterBall"
        span: 140
        fade: 1
        ease: Easing.InQuad
        size: 230
        dx: -120
        dy: -420
        grow: 0.5
    }
    Mote {
        art: "RingSky"
        size: 580
        at: 140
        span: 280
        grow: 0.3
    }
    Mote {
        art: "WaterBurst"
        size: 460
        at: 140
        span: 160
        hold: 90
        grow: 0.3
    }
    Burst {
        art: "Drop"
        size: 84
        count: 10
        reach: 310
        drop: 70
        spin: 40
        at: 140
        span: 330
    }
    Cue {
        onReached: effect.PlayWaterBall()
    }
    Hit {
        of: effect
        at: 140
    }
}

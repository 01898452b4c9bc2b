import QtQuick
import "Pieces"

// A pebble that arcs in and bounces off.
Effect {
    id: effect

    duration: 460

    Mote {
        art: "Impact"
        size: 230
        at: 170
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
    }
    Mote {
        art: "Pebble"
        span: 170
        fade: 1
        ease: Easing.Linear
        size: 140
        dx: -300
        dy: -380
        spin: 300
        fall: Easing.InQuad
    }
    Mote {
        art: "Pebble"
        size: 140
        x: 260
        y: 130
        dx: -260
        dy: -130
        at: 170
        span: 280
        spin: 300
        ease: Easing.Linear
        fall: Easing.InBack
    }
    Burst {
        art: "Star"
        count: 4
        reach: 180
        at: 170
        span: 280
    }
    Cue {
        onReached: effect.PlayThrowStone()
    }
    Hit {
        of: effect
        at: 170
    }
}

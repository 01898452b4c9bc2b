import QtQuick
import "Pieces"

// A tomato that splats and drips.
Effect {
    id: effect

    duration: 500

    Mote {
        art: "Tomato"
        span: 140
        fade: 1
        ease: Easing.Linear
        size: 180
        dx: 260
        dy: -360
        spin: 240
        fall: Easing.InQuad
    }
    Mote {
        art: "Drip"
        size: 160
        x: -70
        y: 170
        dy: -110
        at: 170
        span: 320
    }
    Mote {
        art: "Drip"
        size: 200
        x: 20
        y: 210
        dy: -110
        at: 170
        span: 320
    }
    Mote {
        art: "Drip"
        size: 130
        x: 90
        y: 160
        dy: -110
        at: 170
        span: 320
    }
    Mote {
        art: "Splat"
        size: 400
        at: 140
        span: 90
        hold: 260
        grow: 0.3
        ease: Easing.OutBack
    }
    Cue {
        at: 110
        onReached: effect.PlaySlap()
    }
    Hit {
        of: effect
        at: 140
    }
}

import QtQuick
import "Pieces"

// A mallet from above: a great impact, a shock ring and dust.
Effect {
    id: effect

    duration: 500

    Mote {
        art: "Ring"
        size: 720
        at: 130
        span: 280
        grow: 0.2
        fade: 200
    }
    Mote {
        art: "Impact"
        size: 520
        at: 130
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
    }
    Mote {
        art: "Mallet"
        size: 440
        x: 50
        y: -150
        dx: 170
        dy: -300
        spin: -70
        span: 130
        hold: 170
        ease: Easing.InCubic
    }
    Mote {
        art: "Dust"
        size: 210
        x: -240
        y: 140
        dx: 190
        at: 130
        span: 360
        grow: 0.4
        fade: 200
    }
    Mote {
        art: "Dust"
        size: 210
        x: 240
        y: 140
        dx: -190
        at: 130
        span: 360
        grow: 0.4
        fade: 200
    }
    Burst {
        art: "Star"
        size: 90
        reach: 330
        count: 7
        at: 130
        span: 360
    }
    Cue {
        at: 100
        onReached: effect.PlayPunch2()
    }
    Hit {
        of: effect
        at: 130
    }
}

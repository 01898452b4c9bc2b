import QtQuick
import "Pieces"

// A bolt from the sky that strikes twice in a blink.
Effect {
    id: effect

    duration: 420

    Mote {
        art: "GlowCold"
        size: 760
        at: 40
        span: 100
        hold: 200
        grow: 0.4
        fade: 220
    }
    Mote {
        art: "Bolt"
        size: 400
        aspect: 2
        y: -360
        dy: -200
        span: 50
        hold: 80
        fade: 30
    }
    Mote {
        art: "Bolt"
        size: 400
        aspect: 2
        y: -360
        x: 30
        rotation: 6
        at: 160
        span: 20
        hold: 170
    }
    Mote {
        art: "Impact"
        size: 280
        at: 50
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
    }
    Burst {
        art: "Spark"
        size: 100
        count: 8
        reach: 280
        at: 50
        span: 350
        spin: 40
    }
    Cue {
        onReached: effect.PlayThunder()
    }
    Hit {
        of: effect
        at: 50
    }
}

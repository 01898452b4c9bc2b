import QtQuick
import "Pieces"

// A wet flipper slap and its wave.
Effect {
    id: effect

    duration: 480

    Mote {
        art: "Wave"
        size: 500
        x: 60
        dx: -300
        dy: 80
        at: 80
        span: 300
        hold: 80
        grow: 0.5
    }
    Mote {
        art: "Impact"
        size: 220
        at: 120
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
    }
    Mote {
        art: "Flipper"
        size: 340
        rotation: 30
        x: -50
        dx: -260
        dy: 120
        spin: 100
        span: 120
        hold: 130
        ease: Easing.InQuad
    }
    Burst {
        art: "Drop"
        count: 8
        reach: 300
        drop: 40
        spin: 40
        at: 120
        span: 340
    }
    Cue {
        onReached: effect.PlaySealAttack()
    }
    Hit {
        of: effect
        at: 120
    }
}

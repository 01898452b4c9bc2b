import QtQuick
import "Pieces"

// A shower of gold coins.
Effect {
    id: effect

    duration: 500

    Mote {
        art: "GlowWarm"
        size: 560
        span: 200
        hold: 250
        grow: 0.4
        fade: 200
    }
    Stream {
        art: "Coin"
        size: 120
        count: 11
        spread: 420
        rise: -520
        y: -110
        spin: 200
        step: 22
        span: 270
        fade: 30
        ease: Easing.InQuad
    }
    Burst {
        art: "Sparkle"
        size: 100
        reach: 250
        at: 200
        span: 290
    }
    Cue {
        onReached: effect.PlayDonateMoney()
    }
    Hit {
        of: effect
        at: 200
    }
}

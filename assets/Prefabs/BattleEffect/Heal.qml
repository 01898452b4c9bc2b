import QtQuick
import "Pieces"

// Green crosses and sparkles rise.
Effect {
    id: effect

    duration: 480

    Mote {
        art: "GlowGreen"
        size: 600
        span: 200
        hold: 270
        grow: 0.4
        fade: 220
    }
    Stream {
        art: "Cross"
        size: 130
        span: 330
    }
    Stream {
        art: "Sparkle"
        size: 70
        count: 4
        spread: 480
        rise: 340
        at: 40
        spin: 90
    }
    Cue {
        at: 120
        onReached: effect.OnHitPointAnimationEvent()
    }
}

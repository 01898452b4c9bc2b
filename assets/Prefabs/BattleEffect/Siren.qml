import QtQuick
import "Pieces"

// A spiral of notes and bubbles closing in.
Effect {
    id: effect

    duration: 520

    Mote {
        art: "Spiral"
        size: 400
        grow: 1.9
        spin: 400
        span: 420
        hold: 60
        ease: Easing.OutQuad
    }
    Burst {
        art: "NoteTeal"
        size: 140
        reach: 400
        inward: true
        span: 300
    }
    Burst {
        art: "Bubble"
        size: 100
        count: 7
        reach: 350
        inward: true
        at: 40
        span: 280
    }
    Burst {
        art: "Bubble"
        count: 8
        reach: 260
        at: 270
        span: 240
    }
    Cue {
        onReached: effect.PlaySealMermaidAttack()
    }
    Hit {
        of: effect
        at: 270
    }
}

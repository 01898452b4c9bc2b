import QtQuick
import "Pieces"

// Gold chevrons rise through a ring.
Effect {
    id: effect

    duration: 420

    Mote {
        art: "GlowWarm"
        size: 560
        span: 180
        hold: 230
        grow: 0.4
        fade: 220
    }
    Mote {
        art: "RingGold"
        size: 480
        span: 340
        grow: 0.3
    }
    Mote {
        art: "ChevronUp"
        size: 230
        y: -170
        dy: 260
        at: 0
        span: 310
        grow: 0.6
    }
    Mote {
        art: "ChevronUp"
        size: 230
        y: -70
        dy: 260
        at: 50
        span: 310
        grow: 0.6
    }
    Mote {
        art: "ChevronUp"
        size: 230
        y: 30
        dy: 260
        at: 100
        span: 310
        grow: 0.6
    }
    Stream {
        art: "Sparkle"
        size: 80
        count: 4
        spread: 480
        spin: 90
    }
}

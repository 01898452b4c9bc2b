import QtQuick
import "Pieces"

// Violet chevrons sink in a wisp of smoke.
Effect {
    id: effect

    duration: 440

    Mote {
        art: "GlowViolet"
        size: 560
        span: 180
        hold: 250
        grow: 0.4
        fade: 220
    }
    Mote {
        art: "RingViolet"
        size: 300
        span: 340
        grow: 2
    }
    Stream {
        art: "Smoke"
        size: 190
        count: 4
        spread: 440
        rise: 150
        span: 330
    }
    Mote {
        art: "ChevronDown"
        size: 230
        y: 130
        dy: -260
        at: 0
        span: 330
        grow: 0.6
    }
    Mote {
        art: "ChevronDown"
        size: 230
        y: 30
        dy: -260
        at: 50
        span: 330
        grow: 0.6
    }
    Mote {
        art: "ChevronDown"
        size: 230
        y: -70
        dy: -260
        at: 100
        span: 330
        grow: 0.6
    }
}

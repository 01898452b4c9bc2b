import QtQuick
import "Pieces"

// Rings of sound and bouncing notes.
Effect {
    id: effect

    duration: 500

    Mote {
        art: "RingPink"
        size: 600
        at: 0
        span: 320
        grow: 0.1
        fade: 160
    }
    Mote {
        art: "RingGold"
        size: 600
        at: 90
        span: 320
        grow: 0.1
        fade: 160
    }
    Mote {
        art: "RingPink"
        size: 600
        at: 180
        span: 320
        grow: 0.1
        fade: 160
    }
    Burst {
        art: "NotePink"
        size: 140
        count: 4
        reach: 270
        spin: 40
        at: 40
        span: 400
    }
    Burst {
        art: "NoteGold"
        size: 140
        count: 4
        reach: 290
        spin: 40
        at: 120
        span: 380
    }
    Cue {
        onReached: effect.PlaySinging()
    }
    Hit {
        of: effect
        at: 140
    }
}

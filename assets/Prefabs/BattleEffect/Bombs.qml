import QtQuick
import "Pieces"

// A string of three bangs with paper scraps.
Effect {
    id: effect

    duration: 720

    Mote {
        art: "Bang"
        size: 320
        x: -120
        y: 50
        at: 40
        span: 130
        hold: 110
        grow: 0.15
        spin: 25
        ease: Easing.OutBack
    }
    Burst {
        art: "Scrap"
        x: -120
        y: 50
        size: 54
        count: 7
        reach: 224
        drop: 60
        spin: 300
        at: 40
        span: 320
    }
    Cue {
        at: 20
        onReached: effect.PlayDropBomb1()
    }
    Hit {
        of: effect
        at: 40
    }
    Mote {
        art: "Bang"
        size: 360
        x: 120
        y: -10
        at: 210
        span: 130
        hold: 110
        grow: 0.15
        spin: 25
        ease: Easing.OutBack
    }
    Burst {
        art: "Scrap"
        x: 120
        y: -10
        size: 54
        count: 7
        reach: 251
        drop: 60
        spin: 300
        at: 210
        span: 320
    }
    Cue {
        at: 190
        onReached: effect.PlayDropBomb2()
    }
    Hit {
        of: effect
        at: 210
    }
    Mote {
        art: "Bang"
        size: 480
        x: 0
        y: -70
        at: 380
        span: 130
        hold: 110
        grow: 0.15
        spin: 25
        ease: Easing.OutBack
    }
    Burst {
        art: "Scrap"
        x: 0
        y: -70
        size: 54
        count: 7
        reach: 336
        drop: 60
        spin: 300
        at: 380
        span: 320
    }
    Cue {
        at: 360
        onReached: effect.PlayDropBomb3()
    }
    Hit {
        of: effect
        at: 380
    }
}

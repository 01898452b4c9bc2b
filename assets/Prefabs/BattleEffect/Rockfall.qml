import QtQuick
import "Pieces"

// Two boulders, one after the other.
Effect {
    id: effect

    duration: 640

    Mote {
        art: "Impact"
        size: 320
        at: 140
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
        x: -90
        y: 30
    }
    Mote {
        art: "Boulder"
        size: 280
        x: -90
        y: -40
        dy: -560
        spin: 80
        at: 0
        span: 140
        hold: 130
        fade: 90
        ease: Easing.InQuad
    }
    Burst {
        art: "Pebble"
        x: -90
        count: 5
        drop: 60
        at: 140
        span: 280
    }
    Mote {
        art: "Dust"
        size: 240
        x: -180
        y: 130
        dx: 90
        at: 140
        span: 280
        grow: 0.3
    }
    Cue {
        at: 100
        onReached: effect.PlayThrowRock1_1()
    }
    Hit {
        of: effect
        at: 140
    }
    Mote {
        art: "Impact"
        size: 320
        at: 350
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
        x: 100
        y: 30
    }
    Mote {
        art: "Boulder"
        size: 280
        x: 100
        y: -40
        dy: -560
        spin: 80
        at: 210
        span: 140
        hold: 130
        fade: 90
        ease: Easing.InQuad
    }
    Burst {
        art: "Pebble"
        x: 100
        count: 5
        drop: 60
        at: 350
        span: 280
    }
    Mote {
        art: "Dust"
        size: 240
        x: 200
        y: 130
        dx: -100
        at: 350
        span: 280
        grow: 0.3
    }
    Cue {
        at: 310
        onReached: effect.PlayThrowRock1_2()
    }
    Hit {
        of: effect
        at: 350
    }
}

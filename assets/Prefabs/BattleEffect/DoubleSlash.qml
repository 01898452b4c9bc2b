import QtQuick
import "Pieces"

// Two crossing swipes, each leaving a heart.
Effect {
    id: effect

    duration: 540

    Mote {
        art: "Impact"
        size: 200
        at: 60
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
        x: -40
    }
    Mote {
        art: "Impact"
        size: 240
        at: 240
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
        x: 40
    }
    Mote {
        art: "SwipePink"
        size: 560
        rotation: -40
        dx: 180
        span: 120
        hold: 200
        grow: 0.5
    }
    Mote {
        art: "SwipePink"
        size: 560
        rotation: 40
        dx: -180
        at: 180
        span: 120
        hold: 150
        grow: 0.5
    }
    Mote {
        art: "Heart"
        size: 120
        x: -170
        y: -150
        dx: 170
        dy: 150
        at: 60
        span: 340
        grow: 0.3
    }
    Mote {
        art: "Heart"
        size: 140
        x: 170
        y: -170
        dx: -170
        dy: 170
        at: 240
        span: 300
        grow: 0.3
    }
    Cue {
        onReached: effect.PlayPunch()
    }
    Cue {
        at: 190
        onReached: effect.PlayPunch2()
    }
    Hit {
        of: effect
        at: 60
    }
    Hit {
        of: effect
        at: 240
    }
}

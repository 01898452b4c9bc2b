import QtQuick
import "Pieces"

// A white swipe and a burst of stars.
Effect {
    id: effect

    duration: 380

    Mote {
        art: "Impact"
        size: 260
        at: 70
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
    }
    Mote {
        art: "Swipe"
        size: 620
        rotation: -35
        dx: 170
        span: 130
        hold: 130
        grow: 0.5
        spin: -30
    }
    Burst {
        art: "Star"
        at: 70
        span: 300
    }
    Cue {
        onReached: effect.PlayNormalAttack()
    }
    Hit {
        of: effect
        at: 70
    }
}

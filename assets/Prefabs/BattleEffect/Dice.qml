import QtQuick
import "Pieces"

// A die that tumbles in and bursts into clovers.
Effect {
    id: effect

    duration: 500

    Mote {
        art: "RingGreen"
        size: 520
        at: 190
        span: 260
        grow: 0.2
    }
    Mote {
        art: "Impact"
        size: 300
        at: 190
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
    }
    Mote {
        art: "Die"
        size: 210
        dx: 340
        dy: -340
        spin: -450
        span: 190
        hold: 110
        fade: 70
        ease: Easing.Linear
        fall: Easing.OutBounce
    }
    Burst {
        art: "Clover"
        size: 120
        count: 7
        reach: 280
        at: 190
        span: 310
    }
    Cue {
        onReached: effect.PlayThrowStone()
    }
    Hit {
        of: effect
        at: 190
    }
}

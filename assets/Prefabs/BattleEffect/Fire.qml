import QtQuick
import "Pieces"

// A fireball that bursts into flames and embers.
Effect {
    id: effect

    duration: 500

    Mote {
        art: "GlowWarm"
        size: 680
        at: 120
        span: 150
        hold: 200
        grow: 0.3
        fade: 220
    }
    Mote {
        art: "Flame"
        span: 120
        fade: 1
        ease: Easing.InQuad
        size: 220
        rotation: 50
        dy: -420
    }
    Mote {
        art: "Flame"
        size: 400
        y: -40
        dy: 100
        at: 120
        span: 180
        hold: 150
        grow: 0.3
        ease: Easing.OutBack
    }
    Stream {
        art: "Flame"
        size: 190
        spread: 420
        rise: 170
        at: 120
        step: 25
        span: 270
    }
    Burst {
        art: "Ember"
        size: 46
        count: 8
        reach: 310
        drop: -80
        at: 120
        span: 370
    }
    Cue {
        onReached: effect.PlayFireBomb()
    }
    Hit {
        of: effect
        at: 120
    }
}

import QtQuick
import "Pieces"

// One broad orange blade.
Effect {
    id: effect

    duration: 420

    Mote {
        art: "Impact"
        size: 260
        at: 90
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
    }
    Mote {
        art: "Blade"
        size: 680
        rotation: -10
        dx: -160
        spin: -60
        span: 170
        hold: 150
        grow: 0.6
    }
    Burst {
        art: "Ember"
        size: 50
        reach: 290
        count: 8
        at: 90
    }
    Cue {
        onReached: effect.PlayRabbitWarriorAttack()
    }
    Hit {
        of: effect
        at: 90
    }
}

import QtQuick
import "Pieces"

// Fangs snap shut, then what they drained flies off.
Effect {
    id: effect

    duration: 560

    Mote {
        art: "Impact"
        size: 240
        at: 120
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
    }
    Mote {
        art: "Fangs"
        size: 400
        y: -70
        dy: -170
        span: 120
        hold: 200
        ease: Easing.InBack
    }
    Mote {
        art: "Fangs"
        size: 340
        y: 70
        rotation: 180
        dy: -170
        span: 120
        hold: 200
        ease: Easing.InBack
    }
    Burst {
        art: "Mote"
        count: 8
        reach: 270
        drop: -90
        at: 260
        span: 300
    }
    Cue {
        onReached: effect.PlayBatAttack()
    }
    Hit {
        of: effect
        at: 120
    }
    Cue {
        at: 300
        onReached: effect.OnHitPointAnimationEvent()
    }
}

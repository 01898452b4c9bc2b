import QtQuick
import "Pieces"

// A heart-tipped arrow that flies in and sticks, quivering.
Effect {
    id: effect

    duration: 480

    Mote {
        art: "Impact"
        size: 220
        at: 130
        span: 120
        hold: 90
        grow: 0.2
        ease: Easing.OutBack
    }
    Item {
        rotation: 55

        Mote {
            art: "Arrow"
            size: 400
            x: -170
            dx: -520
            span: 130
            hold: 340
            grow: 0.6
            ease: Easing.InQuad
        }

        SequentialAnimation on rotation  {
            PauseAnimation {
                duration: 130
            }
            NumberAnimation {
                from: 70
                to: 55
                duration: 340
                easing.type: Easing.OutElastic
                easing.period: 0.2
            }
        }
    }
    Burst {
        art: "Heart"
        count: 5
        reach: 200
        at: 130
        spin: 30
    }
    Cue {
        onReached: effect.PlayRabbitArcherAttack()
    }
    Hit {
        of: effect
        at: 130
    }
}

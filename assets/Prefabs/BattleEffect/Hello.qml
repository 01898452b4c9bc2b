import QtQuick
import "Pieces"

// A wave to the audience, with hearts and sparkles.
Effect {
    id: effect

    duration: 520

    Mote {
        art: "GlowWarm"
        size: 640
        y: -230
        span: 200
        hold: 310
        grow: 0.4
        fade: 200
    }
    Item {
        Mote {
            art: "Hand"
            size: 400
            y: -210
            dy: 160
            span: 130
            hold: 380
            grow: 0.5
            fade: 90
            ease: Easing.OutBack
        }

        SequentialAnimation on rotation  {
            loops: 2

            NumberAnimation {
                to: 18
                duration: 130
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                to: -18
                duration: 130
                easing.type: Easing.InOutSine
            }
        }
    }
    Stream {
        art: "Heart"
        y: -300
        size: 120
        count: 6
        spread: 860
        at: 40
    }
    Burst {
        art: "Sparkle"
        y: -250
        size: 90
        reach: 340
        at: 80
        span: 400
    }
    Cue {
        onReached: effect.PlayHello()
    }
}

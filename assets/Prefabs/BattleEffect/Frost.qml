import QtQuick
import "Pieces"

// Ice crystals shoot up and glint.
Effect {
    id: effect

    duration: 500

    Mote {
        art: "GlowCold"
        size: 620
        span: 150
        hold: 330
        grow: 0.4
        fade: 200
    }
    Mote {
        art: "Crystal"
        size: 220
        x: -190
        y: 76.60000000000001
        rotation: -35
        dy: 88.0
        at: 80
        span: 120
        hold: 290
        grow: 0.2
        ease: Easing.OutBack
    }
    Mote {
        art: "Crystal"
        size: 220
        x: 190
        y: 76.60000000000001
        rotation: 35
        dy: 88.0
        at: 100
        span: 120
        hold: 270
        grow: 0.2
        ease: Easing.OutBack
    }
    Mote {
        art: "Crystal"
        size: 330
        x: -100
        y: 24.900000000000006
        rotation: -16
        dy: 132.0
        at: 40
        span: 120
        hold: 330
        grow: 0.2
        ease: Easing.OutBack
    }
    Mote {
        art: "Crystal"
        size: 310
        x: 105
        y: 34.30000000000001
        rotation: 18
        dy: 124.0
        at: 60
        span: 120
        hold: 310
        grow: 0.2
        ease: Easing.OutBack
    }
    Mote {
        art: "Crystal"
        size: 420
        x: 0
        y: -17.399999999999977
        rotation: 0
        dy: 168.0
        at: 0
        span: 120
        hold: 370
        grow: 0.2
        ease: Easing.OutBack
    }
    Burst {
        art: "Snowflake"
        size: 80
        reach: 290
        drop: -40
        at: 100
        span: 380
    }
    Mote {
        art: "Glint"
        size: 190
        x: 20
        y: -190
        at: 220
        span: 240
        grow: 0.1
        spin: 90
    }
    Cue {
        onReached: effect.PlayThrowRock2()
    }
    Hit {
        of: effect
        at: 100
    }
}

import QtQuick
import "Pieces"

// A crackle of light along the bottom of the stage.
Effect {
    id: effect

    duration: 200

    Mote {
        art: "Crackle"
        size: 1200
        aspect: 0.167
        y: -50
        dx: -80
        span: 90
        fade: 30
    }
    Mote {
        art: "Crackle"
        size: 1200
        aspect: 0.167
        y: -70
        rotation: 180
        dx: -80
        at: 80
        span: 110
        fade: 60
    }
    Cue {
        at: 60
        onReached: effect.OnHitPointAnimationEvent()
    }
}

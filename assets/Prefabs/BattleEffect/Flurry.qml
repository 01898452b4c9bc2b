import QtQuick
import "Pieces"

// Three quick clicks in different spots.
Effect {
    id: effect

    duration: 600

    Mote {
        art: "Pop"
        size: 300
        x: -100
        y: -70
        at: 50
        span: 150
        hold: 80
        grow: 0.2
    }
    Mote {
        art: "Cursor"
        size: 150
        x: -70
        y: -10
        dx: 90
        dy: 90
        at: 0
        span: 60
        hold: 170
        grow: 1.5
    }
    Cue {
        at: 30
        onReached: effect.PlaySlap()
    }
    Hit {
        of: effect
        at: 50
    }
    Mote {
        art: "Pop"
        size: 300
        x: 110
        y: -10
        at: 200
        span: 150
        hold: 80
        grow: 0.2
    }
    Mote {
        art: "Cursor"
        size: 150
        x: 140
        y: 50
        dx: 90
        dy: 90
        at: 150
        span: 60
        hold: 170
        grow: 1.5
    }
    Cue {
        at: 180
        onReached: effect.PlaySlap()
    }
    Hit {
        of: effect
        at: 200
    }
    Mote {
        art: "Pop"
        size: 300
        x: -20
        y: 80
        at: 350
        span: 150
        hold: 80
        grow: 0.2
    }
    Mote {
        art: "Cursor"
        size: 150
        x: 10
        y: 140
        dx: 90
        dy: 90
        at: 300
        span: 60
        hold: 170
        grow: 1.5
    }
    Cue {
        at: 330
        onReached: effect.PlaySlap()
    }
    Hit {
        of: effect
        at: 350
    }
}

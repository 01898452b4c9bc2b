import QtQuick
import "Pieces"

// A sky-blue shield flashes up.
Effect {
    id: effect

    duration: 400

    Mote {
        art: "RingSky"
        size: 620
        at: 60
        span: 280
        grow: 0.5
    }
    Mote {
        art: "Hexagon"
        size: 460
        span: 160
        hold: 230
        grow: 0.3
        ease: Easing.OutBack
    }
    Mote {
        art: "Glint"
        size: 170
        x: 130
        y: -130
        at: 120
        span: 240
        grow: 0.1
        spin: 90
    }
}

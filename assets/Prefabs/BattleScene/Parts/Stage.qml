import QtQuick
import Glimmercast

// The clearing that every region's stage has. Enemies stand left to right in the battle's order.
BattleSceneFacade {
    id: stage

    // For one to four enemies: the figures' size and room, then x and depth of L0 to L3.
    readonly property var formation: [{
            "size": 1.25,
            "room": 630,
            "places": [[0, 17.2], [4, 19], [-4, 19], [0, 26]]
        }, {
            "size": 1.1,
            "room": 570,
            "places": [[0, 17.2], [3.5, 18.6], [-3.4, 17.8], [0, 26]]
        }, {
            "size": 0.92,
            "room": 480,
            "places": [[0, 26], [6, 22.5], [0, 17.4], [-6, 22.5]]
        }, {
            "size": 0.8,
            "room": 400,
            "places": [[-8.4, 29], [-1.7, 17], [2.8, 29], [4.8, 17]]
        }][Math.max(1, Math.min(stage.Occupants, 4)) - 1]

    component Place: StageAnchor {
        property int number
        readonly property var spot: parent.formation.places[number]

        place: Qt.vector3d(spot[0], 0, spot[1])
        size: parent.formation.size * (spot[1] > 20 ? 0.92 : 1)
        room: parent.formation.room
    }

    canvasWorldSpaceRoot: canvas

    Place {
        number: 0
    }
    Place {
        number: 1
    }
    Place {
        number: 2
    }
    Place {
        number: 3
    }
    Item {
        id: canvas
    }
}

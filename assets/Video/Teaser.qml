import QtQuick
import Glimmercast
import Kit

// The teaser: a nobody goes live, bonks a dragon, and the hearts pour in.
Rectangle {
    id: film

    property bool playing: false
    // Seconds into the loop. Everything below follows from it.
    property real time: 0

    // From 0 to 1 over `length` seconds from `start`.
    function ramp(start, length) {
        return Math.max(0, Math.min(1, (time - start) / length));
    }

    function hop(start, length) {
        return Math.sin(Math.PI * ramp(start, length));
    }

    anchors.fill: parent
    clip: true
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.night
        }
        GradientStop {
            position: 0.6
            color: Theme.violet
        }
        GradientStop {
            position: 1
            color: Theme.pink
        }
    }

    NumberAnimation on time  {
        running: film.playing
        loops: Animation.Infinite
        from: 0
        to: 11
        duration: 11000
    }
    Item {
        anchors.centerIn: parent
        width: 1125
        height: 1400
        scale: Math.min(film.width / width, film.height / height)

        Item {
            anchors.fill: parent
            opacity: film.ramp(0, 0.4) - film.ramp(7.4, 0.4)

            Repeater {
                model: [["Forest_Green_003", 562, 640], ["Path_001", 292, 840], ["Grass_Green_002", 832, 840]]

                Picture {
                    x: modelData[1] - 280
                    y: modelData[2] - 340 + 400 * Math.pow(1 - film.ramp(index * 0.15, 0.6), 3)
                    width: 560
                    height: 790
                    source: "Map/Tile/" + modelData[0] + ".svg"
                }
            }
            Picture {
                x: 642 + 900 * film.ramp(4.3, 0.7)
                y: 560 - 50 * film.hop(3, 0.4) - 800 * film.ramp(4.3, 0.7)
                width: 380
                height: 380
                scale: 1.2 * film.ramp(2.4, 0.25)
                rotation: 720 * film.ramp(4.3, 0.7)
                source: "Map/TileObject/Dragon_002.svg"
            }
            Picture {
                x: 122 + 330 * film.hop(4, 0.6)
                y: 530 - 140 * (film.hop(1.2, 0.4) + film.hop(5.2, 0.4) + film.hop(5.7, 0.4))
                width: 340
                height: 340
                scale: film.ramp(0.7, 0.25)
                rotation: 25 * film.hop(4, 0.6)
                mirror: true
                source: "Map/Hero.svg"
            }
            Repeater {
                model: 14

                Picture {
                    x: 60 + index * 397 % 930
                    y: 1200 - 900 * film.ramp(4.6 + index * 0.1, 1.6)
                    width: 80 + index % 3 * 30
                    height: width
                    opacity: film.hop(4.6 + index * 0.1, 1.6)
                    source: "Video/Heart.svg"
                }
            }
            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                size: Theme.large
                color: Theme.pink
                icon: "visibility"
                text: 1 + Math.round(2047 * Math.pow(film.ramp(4.3, 2.4), 2))
            }
            Line {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 170
                size: 76
                bold: true
                color: Theme.white
                textId: film.time < 2.4 ? 13920 : film.time < 4.6 ? 13921 : 13922
            }
        }
        Column {
            anchors.centerIn: parent
            spacing: Theme.margin
            opacity: film.ramp(7.8, 0.4) - film.ramp(10.6, 0.4)
            scale: 0.9 + 0.1 * film.ramp(7.8, 3)

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 460
                height: 460
                source: "Front/Logo.svg"
            }
            Line {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 130
                bold: true
                color: Theme.white
                textId: 11400
            }
            Line {
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.large
                color: Theme.white
                textId: 13923
            }
        }
    }
}

import QtQuick
import Glimmercast
import Kit
import "Pieces"

MapScene {
    id: scene

    anchors.fill: parent
    z: 100
    clip: true
    mapRoot: tiles
    sky: air
    camera: eye
    hero: figure

    Rectangle {
        anchors.fill: parent

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.sky
            }
            GradientStop {
                position: 0.6
                color: Qt.lighter(Theme.sky, 1.4)
            }
            GradientStop {
                position: 1
                color: Theme.blush
            }
        }
    }
    MapObject {
        id: air

        x: parent.width / 2
        y: parent.height / 2

        Clouds {
            objectName: "Back1"
            opacity: 0.35
            span: 3.5
            spots: [[-2, 19], [7, 12], [-8, 8], [9, 2], [-8, -6], [7, -11], [1, -19]]
        }
        Clouds {
            objectName: "Back0"
            opacity: 0.55
            span: 5.5
            spots: [[4, 18], [-9, 11], [10, 7], [-10, -2], [9, -9], [-7, -17]]
        }
        Clouds {
            objectName: "Main"
            opacity: 0.8
            span: 9
            spots: [[-7, 24], [10, 13], [-10, -11], [7, -19], [-3, -21]]
        }
        // The tiles lie between the layers, and the camera counts from the corner of the view.
        Item {
            x: -air.x
            y: -air.y

            MapObject {
                id: land

                MapObject {
                    id: tiles

                    // Behind the hero, however far it walks.
                    z: -1e6
                }
                HeroView {
                    id: figure

                    camera: eye

                    MapObject {
                        Rectangle {
                            anchors.centerIn: parent
                            width: 90
                            height: 34
                            radius: 17
                            color: Theme.alpha(Theme.night, 0.22)
                        }
                    }
                    Cutout {
                        id: body

                        source: "Map/Hero.svg"
                        frame: Qt.rect(-1.7, -3.2, 3.4, 3.4)
                    }
                    Clip {
                        of: figure
                        trigger: "Jump"

                        NumberAnimation {
                            target: body
                            property: "scale"
                            to: 0.88
                            duration: 200
                        }
                        ParallelAnimation {
                            NumberAnimation {
                                target: body
                                property: "scale"
                                to: 1
                                duration: 100
                            }
                            NumberAnimation {
                                target: body
                                property: "y"
                                to: -130
                                duration: 200
                                easing.type: Easing.OutQuad
                            }
                        }
                        NumberAnimation {
                            target: body
                            property: "y"
                            to: 0
                            duration: 200
                            easing.type: Easing.InQuad
                        }
                    }
                }
            }
        }
        Clouds {
            objectName: "Front1"
            opacity: 0.85
            span: 8
            spots: [[-13, 3], [13, -14], [11, 27]]
        }
        Clouds {
            objectName: "Front0"
            opacity: 0.9
            span: 12
            spots: [[-10, -20], [9, -24], [-14, 27]]
        }
    }
    MoveCamera {
        id: eye

        anchors.fill: parent
        world: land
        controls: buttons
    }
    Item {
        id: buttons

        anchors.fill: parent

        Panel {
            x: Theme.margin
            y: Theme.margin
            width: Theme.touch
            height: Theme.touch
            radius: height / 2

            IconButton {
                objectName: "OnClickClose"
                anchors.centerIn: parent
                icon: "arrow_back"
                color: Theme.ink
                onTapped: scene.OnClickClose()
            }
        }
    }
}

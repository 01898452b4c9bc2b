import QtQuick
import Glimmercast
import Kit

// The camera moves the finished picture, so the scenery is drawn anew only while the track slides.
BattleCamera {
    id: camera

    readonly property real horizon: 440 + (height - 2000) * 0.69
    // How far the scenery reaches past the edges, for the shakes.
    readonly property real overscan: 44

    component Jolt: ParallelAnimation {
        id: jolt
        property Translate of
        property point to
        NumberAnimation {
            target: jolt.of
            property: "x"
            to: jolt.to.x
            duration: 50
        }
        NumberAnimation {
            target: jolt.of
            property: "y"
            to: jolt.to.y
            duration: 50
        }
    }

    anchors.fill: parent
    sceneObjectParent: track
    fixedObjectParent: fixed

    Item {
        id: picture

        property real zoom: 1
        property real fall: 0
        property real stride: 0

        anchors.fill: parent
        scale: zoom + 0.42 * fall
        rotation: -10 * fall
        transform: [
            Translate {
                id: shake
            },
            Translate {
                x: 9 * Math.sin(picture.stride)
                y: 20 * Math.abs(Math.sin(picture.stride)) - 120 * picture.fall
            }
        ]

        Rectangle {
            visible: !camera.Draws3D
            anchors.fill: parent
            anchors.margins: -camera.overscan
            gradient: Gradient {
                GradientStop {
                    position: camera.horizon / camera.height
                    color: camera.FogColor
                }
                GradientStop {
                    position: (camera.horizon + 400) / camera.height
                    color: camera.Ground
                }
            }
        }
        Loader {
            anchors.fill: parent
            anchors.margins: -camera.overscan
            source: camera.Draws3D && camera.Scenery != "" ? "Parts/World.qml" : ""
        }
        Item {
            id: track
            x: parent.width / 2
            y: camera.horizon
        }
        Item {
            id: fixed
            anchors.fill: parent
        }
    }
    Rectangle {
        visible: picture.fall > 0
        anchors.fill: parent
        color: Theme.black
        opacity: 0.55 * picture.fall
    }

    Clip {
        of: camera
        flag: "Walk"
        NumberAnimation {
            target: picture
            property: "stride"
            from: 0
            to: 8 * Math.PI
            duration: 3000
        }
    }
    Clip {
        of: camera
        trigger: "Shake"
        Jolt {
            of: shake
            to: Qt.point(-15, 8)
        }
        Jolt {
            of: shake
            to: Qt.point(12, -9)
        }
        Jolt {
            of: shake
            to: Qt.point(-6, 4)
        }
        Jolt {
            of: shake
            to: Qt.point(0, 0)
        }
    }
    Clip {
        of: camera
        trigger: "BigShake"
        Jolt {
            of: shake
            to: Qt.point(-22, 40)
        }
        Jolt {
            of: shake
            to: Qt.point(38, -30)
        }
        Jolt {
            of: shake
            to: Qt.point(-32, -14)
        }
        Jolt {
            of: shake
            to: Qt.point(22, 20)
        }
        Jolt {
            of: shake
            to: Qt.point(-12, -10)
        }
        Jolt {
            of: shake
            to: Qt.point(6, 4)
        }
        Jolt {
            of: shake
            to: Qt.point(0, 0)
        }
    }
    Clip {
        of: camera
        trigger: "Zoom"
        NumberAnimation {
            target: picture
            property: "zoom"
            to: 1.12
            duration: 130
            easing.type: Easing.OutCubic
        }
        PauseAnimation {
            duration: 160
        }
        NumberAnimation {
            target: picture
            property: "zoom"
            to: 1
            duration: 260
            easing.type: Easing.InOutQuad
        }
    }
    Clip {
        id: die
        of: camera
        trigger: "Die"
        NumberAnimation {
            target: picture
            property: "fall"
            to: 1
            duration: 500
            easing.type: Easing.OutBounce
        }
    }
    Clip {
        of: camera
        trigger: "Rest"
        ScriptAction {
            script: die.stop()
        }
        PropertyAction {
            target: picture
            properties: "fall,stride"
            value: 0
        }
    }
}

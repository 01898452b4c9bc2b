import QtQuick
import QtQuick3D
import Glimmercast

// The 3-D scenery as the main camera sees it. All stages look alike and the fog ends the view, so three copies of one
// mesh serve a track of any length.
Item {
    id: world

    readonly property real pixelsPerUnit: Math.min(Window.width / camera.width, Window.height / camera.height) || 1
    readonly property real passed: camera.Travelled - camera.StageLength * Math.floor(camera.Travelled / camera.StageLength)

    component Misty: CustomMaterial {
        property vector3d fogColor: Qt.vector3d(camera.FogColor.r, camera.FogColor.g, camera.FogColor.b)
        // The fog at a point is the dot product of this and (height, depth, 1).
        property vector3d fogPlane

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "fog.vert"
        fragmentShader: "fog.frag"
    }

    // A view draws one pixel for each unit of its size, so it is given its size in pixels.
    View3D {
        width: Math.round(world.width * world.pixelsPerUnit)
        height: Math.round(world.height * world.pixelsPerUnit)
        scale: 1 / world.pixelsPerUnit
        transformOrigin: Item.TopLeft
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: camera.FogColor
        }

        FrustumCamera {
            readonly property real unit: clipNear / camera.FocalLength

            y: camera.EyeHeight
            clipNear: 2
            clipFar: camera.FogEnd + 10
            left: -right
            right: world.width / 2 * unit
            top: (camera.horizon + camera.overscan) * unit
            bottom: top - world.height * unit
        }
        SceneryMesh {
            id: stage
            source: camera.Scenery
            layer: "stage"
        }
        Misty {
            id: byDepth
            fogPlane: Qt.vector3d(0, 1, -camera.FogStart).times(camera.Fog ? 1 / (camera.FogEnd - camera.FogStart) : 0)
        }
        Repeater3D {
            model: 3

            Model {
                z: world.passed - index * camera.StageLength
                visible: -z < camera.FogEnd + 10
                geometry: stage
                materials: byDepth
            }
        }
        Model {
            z: -camera.FogEnd - 4
            geometry: SceneryMesh {
                source: camera.Scenery
                layer: "sky"
            }
            materials: Misty {
                fogPlane: Qt.vector3d(-1 / 34, 0, 1.2)
            }
        }
    }
}

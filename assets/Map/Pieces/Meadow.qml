import QtQuick
import Glimmercast

// A ground with room for an object and for the hero.
Slab {
    MapObject {
        objectName: "ObjectPoint"
        localPosition: Qt.vector3d(0, 1, -0.5)
    }
    MapObject {
        objectName: "HeroPoint"
        localPosition: Qt.vector3d(0, 0.4, -1)
    }
}

import QtQuick
import Glimmercast

// One layer of the sky: a cloud at each of `spots`, in world units from the middle of the view.
MapObject {
    id: clouds

    property var spots: []
    property real span: 6

    Repeater {
        model: clouds.spots

        Picture {
            x: modelData[0] * clouds.unit - width / 2
            y: -modelData[1] * clouds.unit - height / 2
            width: clouds.span * clouds.unit
            height: width * 0.42
            source: "Map/Background/Cloud_001.svg"
            mirror: index % 2 === 1
        }
    }
}

import QtQuick
import Glimmercast

// A picture that stands in the map's world, and may hover or breathe there.
MapObject {
    id: sprite

    property alias source: picture.source
    // Around the object's own point, in world units with y downward.
    property rect frame
    property real bob: 0
    property real breath: 0
    property real swing: 0

    Picture {
        id: picture

        x: sprite.frame.x * sprite.unit
        y: (sprite.frame.y - sprite.bob * sprite.swing) * sprite.unit
        width: sprite.frame.width * sprite.unit
        height: sprite.frame.height * sprite.unit
        scale: 1 + sprite.breath * sprite.swing
    }
    SequentialAnimation on swing  {
        running: sprite.visible && sprite.bob + sprite.breath > 0
        loops: Animation.Infinite

        NumberAnimation {
            to: 1
            duration: 1000 + 3000 * sprite.bob
            easing.type: Easing.InOutSine
        }
        NumberAnimation {
            to: 0
            duration: 1000 + 3000 * sprite.bob
            easing.type: Easing.InOutSine
        }
    }
}

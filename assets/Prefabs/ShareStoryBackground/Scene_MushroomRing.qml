import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Photo_MushroomRing.svg"
    fill: Picture.Crop
}

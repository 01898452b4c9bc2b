import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Photo_MeteorShower.svg"
    fill: Picture.Crop
}

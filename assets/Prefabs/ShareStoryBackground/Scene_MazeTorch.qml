import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Photo_MazeTorch.svg"
    fill: Picture.Crop
}

import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Photo_NeonParade.svg"
    fill: Picture.Crop
}

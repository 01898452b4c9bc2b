import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Photo_MermaidConcert.svg"
    fill: Picture.Crop
}

import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Photo_CloudSea.svg"
    fill: Picture.Crop
}

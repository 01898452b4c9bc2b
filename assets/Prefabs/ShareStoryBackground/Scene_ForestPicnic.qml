import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Photo_ForestPicnic.svg"
    fill: Picture.Crop
}

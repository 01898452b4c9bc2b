import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Photo_GroupPhoto.svg"
    fill: Picture.Crop
}

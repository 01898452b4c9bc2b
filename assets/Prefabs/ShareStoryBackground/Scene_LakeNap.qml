import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Photo_LakeNap.svg"
    fill: Picture.Crop
}

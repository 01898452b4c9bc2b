import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Photo_SummitSelfie.svg"
    fill: Picture.Crop
}

import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Default.svg"
    fill: Picture.Crop
}

import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Photo_BoulevardCafe.svg"
    fill: Picture.Crop
}

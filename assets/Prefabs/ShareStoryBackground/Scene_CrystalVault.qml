import QtQuick
import Glimmercast

Picture {
    anchors.fill: parent
    source: "ShareStory/Photo_CrystalVault.svg"
    fill: Picture.Crop
}

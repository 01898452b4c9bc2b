import QtQuick

// Anything that can be tapped. It dips under the finger; its objectName is the operation it runs.
MouseArea {
    id: area

    property real pressedScale: 0.95

    signal tapped

    scale: containsPress ? pressedScale : 1
    onClicked: tapped()

    Behavior on scale  {
        NumberAnimation {
            duration: Theme.quick
            easing.type: Easing.OutQuad
        }
    }
}

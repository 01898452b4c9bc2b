import QtQuick
import Glimmercast
import Kit

// A slot that can be tapped or held. `name` is the operation of the tap.
PressSlot {
    id: slot

    property alias name: area.objectName
    default property alias content: area.data

    signal released

    Tappable {
        id: area
        anchors.fill: parent
        onPressed: slot.OnPointerDown()
        onReleased: slot.released()
        onCanceled: slot.OnPointerCancel()
        onTapped: slot.OnClickSlot()
    }
}

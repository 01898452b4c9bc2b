import QtQuick
import Glimmercast

BuffEffectObject {
    id: icon

    objectName: "OnPressDownBattleState"
    width: parent?.iconSize ?? 0
    height: width

    Picture {
        anchors.fill: parent
        source: icon.Icon

        NumberAnimation on scale  {
            from: 2
            to: 1
            duration: 300
            easing.type: Easing.OutBack
        }
    }
}

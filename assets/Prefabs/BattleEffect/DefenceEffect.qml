import QtQuick
import Glimmercast
import Kit

// The dome that stands for as long as the player has block.
BattleEffectObject {
    id: effect

    Picture {
        id: dome

        x: -width / 2
        y: -height + 50
        width: 1125
        height: 318
        transformOrigin: Item.Bottom
        source: "Prefabs/BattleEffect/Art/Dome.svg"

        NumberAnimation on scale  {
            from: 0.3
            to: 1
            duration: 300
            easing.type: Easing.OutBack
        }
    }
    Clip {
        of: effect
        flag: "Down"

        ParallelAnimation {
            NumberAnimation {
                target: dome
                property: "opacity"
                to: 0
                duration: 220
            }
            NumberAnimation {
                target: effect
                property: "scale"
                to: 1.25
                duration: 220
            }
        }
        ScriptAction {
            script: effect.OnEnterDestroy()
        }
    }
}

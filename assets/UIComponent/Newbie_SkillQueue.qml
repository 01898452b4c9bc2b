import QtQuick
import "Guide"

BattleLesson {
    Step {
        textId: 13200
        target: "DrawPile"
    }
    Step {
        textId: 13202
        target: "OnClickSwitchAuto,OnClickAccelerate"
    }
}

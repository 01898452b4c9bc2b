import QtQuick
import "Guide"

BattleLesson {
    Step {
        textId: 12700
        target: "HeartBar"
    }
    Step {
        textId: 12702
        target: "ViewerCount"
    }
}

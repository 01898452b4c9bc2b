import QtQuick
import "Guide"

BattleLesson {
    Step {
        textId: 13600
        target: "OnClickCard"
    }
    Step {
        textId: 13602
        target: "ManaBar"
    }
    Step {
        textId: 13604
        target: "EnemyBars"
        firstOnly: true
    }
    Step {
        textId: 13606
        target: "PlayerHpBar"
    }
}

import QtQuick
import Glimmercast

// An effect that holds the battle up for `duration` milliseconds. Its origin is the middle of its target.
BattleEffectObject {
    id: effect

    property int duration: 450

    z: 10

    Cue {
        at: effect.duration
        onReached: effect.OnEnterBattleAnimationEnd()
    }
}

import QtQuick
import Glimmercast

// The moment a blow lands: the target flinches and the next number shows.
Cue {
    property BattleEffectObject of

    onReached: {
        of.OnAnimationEvent("Hit");
        of.OnHitPointAnimationEvent();
    }
}

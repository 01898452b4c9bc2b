// The main camera: the picture of a level's world, below every page. Its template answers the flag "Walk" and the
// triggers "Shake", "BigShake", "Zoom", "Die" and "Rest".
#pragma once

#include "screens/battle/battle_effect_object.h"

namespace screens {

// The lens, shared by the 3-D scenery and the flat items pinned to it. It looks level along the track.
inline constexpr float kFocalLength = 1400;  // canvas units
inline constexpr float kEyeHeight = 8;
inline constexpr float kFogStart = 28;
inline constexpr float kFogEnd = 112;
inline constexpr float kStageLength = 100;

class BattleCamera : public BattleEffectObject {
  Q_OBJECT
  PAGE_STATE(float, FocalLength, kFocalLength)
  PAGE_STATE(float, EyeHeight, kEyeHeight)
  PAGE_STATE(float, FogStart, kFogStart)
  PAGE_STATE(float, FogEnd, kFogEnd)
  PAGE_STATE(float, StageLength, kStageLength)
  // The background has the fog's colour.
  PAGE_STATE(QColor, FogColor, Qt::black)
  PAGE_STATE(bool, Fog)
  PAGE_STATE(QUrl, Scenery)
  PAGE_STATE(QColor, Ground)
  // False where the window is drawn in memory.
  PAGE_STATE(bool, Draws3D)
  // The camera's depth on the track.
  PAGE_STATE(float, Travelled)
  // The stages hang at the vanishing point; the region's camera object covers the picture.
  PAGE_STATE(QQuickItem*, sceneObjectParent)
  PAGE_STATE(QQuickItem*, fixedObjectParent)
};

}  // namespace screens

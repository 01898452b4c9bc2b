/*
 * Applies TEMPLATE_TYPE to BattleCamera, whose own properties all come from its header.
 */
#include "screens/battle/battle_camera.h"

namespace screens {

TEMPLATE_TYPE(BattleCamera);

}  // namespace screens

#include "moc_battle_camera.cpp"

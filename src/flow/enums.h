// The states of the game, from the start of the program to a running battle.
#pragma once

#include <QObject>

namespace flow {
Q_NAMESPACE

enum class GameState {
  None,
  Init,
  LoadAsset,
  SceneLogin,
  LoadPlayerData,
  LoadMainScene,
  MainScene,
  Battle,
  Level,
  Home,
  Restart,
};
Q_ENUM_NS(GameState)

}  // namespace flow

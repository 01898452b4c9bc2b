// The enumerations of the player's rules. Most are kept in the saved record by number: never renumber them.
#pragma once

#include <QObject>

#include "tables/enums.h"

namespace core {
Q_NAMESPACE

enum class BullyingStep {
  None = 0,
  Start = 3,
  Message_1 = 4,
  Message_2 = 5,
  Message_3 = 6,
  Message_4 = 7,
  Message_5 = 8,
  Ban = 9,
  Unban = 10,
};
Q_ENUM_NS(BullyingStep)

enum class GameMode { Default = 0, Story = 1, Easy = 2, Hard = 3, Nightmare = 4, Automatic = 5 };
Q_ENUM_NS(GameMode)

enum class StageType { None = 0, Battle = 1, Feat = 2, BattleEvent = 3 };
Q_ENUM_NS(StageType)

enum class MessageFrameType { PHOTO = 0, NORMAL = 1, LIKE = 2, PERIOD = 3, EMPTY = 4, GIFT = 5 };
Q_ENUM_NS(MessageFrameType)

enum class BasicParameterType {
  None = 0,
  ATK = 1,
  DEF = 2,
  INT = 3,
  LUK = 4,
  CHR = 5,
  HUM = 6,
  MAXHP = 7,
  CONSUME = 8
};
Q_ENUM_NS(BasicParameterType)

}  // namespace core

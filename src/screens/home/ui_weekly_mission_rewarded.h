// The five rewards of a block of weekly missions, with the one that is being played for marked.
#pragma once

#include "engine/view/element.h"

namespace screens {

struct WeeklyReward {
  Q_GADGET
  VALUE_FIELD(QUrl, picture)
  VALUE_FIELD(QString, count)  // empty for a single one
  VALUE_FIELD(bool, earlier)
  VALUE_FIELD(bool, selected)
};

class UIWeeklyMissionRewarded : public view::Element {
  Q_OBJECT
  PAGE_LIST(screens::WeeklyReward, Rewards)

 public:
  void SetDataByBattleID(int BattleID);
};

}  // namespace screens

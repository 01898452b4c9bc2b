// Today's quests, the two milestones for completing them, and the draw of a fresh set.
#pragma once

#include "ui/ui_controller_basic.h"

namespace screens {

struct DailyQuestComponent {
  Q_GADGET
  VALUE_FIELD(QString, Title)
  VALUE_FIELD(QString, Content)
  VALUE_FIELD(QUrl, RewardIcon)
  VALUE_FIELD(QString, RewardQuantity)
  VALUE_FIELD(QString, ProgressText)
  VALUE_FIELD(float, ProgressBar)
  VALUE_FIELD(bool, IsFinished)
  VALUE_FIELD(bool, GetRewardButton)
};

struct QuestMilestone {
  Q_GADGET
  VALUE_FIELD(float, Position)  // on the bar, from 0 to 1
  VALUE_FIELD(QUrl, Reward)
  VALUE_FIELD(QString, RewardText)
  VALUE_FIELD(bool, RewardCheck)
  VALUE_FIELD(bool, Ready)
};

class UIDailyQuest : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_LIST(screens::DailyQuestComponent, Quests)
  PAGE_LIST(screens::QuestMilestone, Milestones)
  PAGE_STATE(float, ProgressBar)
  PAGE_STATE(QString, ADRefreshCount)
  PAGE_STATE(bool, RefreshButton)

 public:
  void Show() override;
  void Close() override;
  // A new day brings other quests.
  void UpdatePage() override { Init(); }

  Q_INVOKABLE void GetReward(int index);
  Q_INVOKABLE void OnClickRewardIcon(int index);
  // `stage` is 1 or 2.
  Q_INVOKABLE void OnClickCompleteReward(int stage);
  Q_INVOKABLE void OnClickRefreshByAD();

 private:
  void Init();
  void SetProgressBar();
  engine::Routine StartProgressBarAnimation();
  void OnFinishADRefresh();
};

}  // namespace screens

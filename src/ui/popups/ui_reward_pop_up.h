// Shows what the player has just received.
#pragma once

#include <utility>
#include <vector>

#include "ui/ui_controller_basic.h"

namespace ui {

struct RewardCell {
  Q_GADGET
  VALUE_FIELD(QUrl, picture)
  VALUE_FIELD(QString, count)  // empty for a single one
  VALUE_FIELD(QString, name)
};

class UIRewardPopUp : public UIControllerBasic {
  Q_OBJECT
  PAGE_LIST(RewardCell, ContentRoot)

 public:
  // Counts by picture, by rune card id, or by the name of an item's, equipment's or rune's picture.
  void ShowWithReward(const std::vector<std::pair<QUrl, int>>& rewardList);
  void ShowWithReward(const std::vector<std::pair<int, int>>& rewardList);
  void ShowWithReward(const std::vector<std::pair<QString, int>>& rewardList);

  // Runs once, after the next close.
  void SetCloseCallback(engine::Callback CloseFunction) { CallbackAfterClose = std::move(CloseFunction); }
  void Close() override;

 private:
  void ShowCells(const auto& rewardList, auto describe);

  engine::Callback CallbackAfterClose;
};

}  // namespace ui

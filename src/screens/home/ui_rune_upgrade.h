// The offer of a rune's next level.
#pragma once

#include "core/record/action_card.h"
#include "ui/ui_controller_basic.h"

namespace screens {

class UIRune_Upgrade : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(QUrl, Rune_Image)
  // The rune's name, and the step from its level to the next.
  PAGE_STATE(QString, Title)
  PAGE_STATE(QString, TitleLevels)
  PAGE_STATE(QString, Description)
  PAGE_STATE(QString, Coin)
  // The offer on show has been taken, so its price no longer holds.
  PAGE_STATE(bool, IsUpgraded)

 public:
  void SetPageWithData(core::CardPtr ac, engine::Callback callback);

  Q_INVOKABLE void OnClickUpgrade();

 private:
  core::CardPtr CacheAC;
  engine::Callback UpgradeCallback;
};

}  // namespace screens

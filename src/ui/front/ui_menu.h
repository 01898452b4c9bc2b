// The menu behind the home bar's corner button.
#pragma once

#include "ui/ui_controller_basic.h"

namespace ui {

// Gives the template one handler for each button. A handler does no more than name its page by tag
// and pass it to Open, where the showing and the sound are shared.
class UIMenu : public UIControllerBasic {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnClickHeroInfo() { Open(UITAG::HeroInfo); }
  Q_INVOKABLE void OnClickCardDeck() { Open(UITAG::CardDeck); }
  Q_INVOKABLE void OnClickSetting() { Open(UITAG::Setting); }
  Q_INVOKABLE void OnClickItembag() { Open(UITAG::ItemBag); }
  Q_INVOKABLE void OnClickStorePage() { Open(UITAG::StorePage); }
  Q_INVOKABLE void OnClickBlacksmith() { Open(UITAG::Blacksmith); }

 private:
  static void Open(UITAG tag);
};

}  // namespace ui

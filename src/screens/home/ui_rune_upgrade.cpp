/*
 * Fills the offer of a card's next level and carries it out. The page keeps the card and a
 * callback, and the callback runs only after the player's upgrade has succeeded.
 */
#include "screens/home/ui_rune_upgrade.h"

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "services/image_loader.h"
#include "ui/popups/text_pop_up.h"
#include "ui/texts.h"

namespace screens {

TEMPLATE_TYPE(UIRune_Upgrade);

void UIRune_Upgrade::SetPageWithData(core::CardPtr ac, engine::Callback callback) {
  CacheAC = std::move(ac);
  Title = CacheAC->Name();
  // A card at level 3 reads "Lv 3-> Lv 4".
  TitleLevels = engine::Format("Lv {0}-> Lv {1}", CacheAC->Level, CacheAC->Level + 1);
  Description = core::GlobalDefine::GetSkillDescription(*CacheAC, 1);
  Coin = QString::number(CacheAC->GetPrice());
  Rune_Image = services::ImageLoader::GetRuneImageByID(CacheAC->ID);
  IsUpgraded = false;
  UpgradeCallback = std::move(callback);
}

void UIRune_Upgrade::OnClickUpgrade() {
  constexpr int kCannotUpgradeText = 48;
  if (!CacheAC) return;
  // A refused upgrade ends here with a notice: the page stays as it was and no callback runs.
  if (!core::Player().UpgradeCard(CacheAC)) return ui::ShowNotice(ui::Text(kCannotUpgradeText));
  IsUpgraded = true;
  SetTrigger("Upgrade");
  engine::Call(UpgradeCallback);
}

}  // namespace screens

#include "moc_ui_rune_upgrade.cpp"

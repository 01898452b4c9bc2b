/*
 * Fills in what a level brought and runs the page's two timed sequences. Show writes the gains and
 * starts EXPAnimation, which fills the bar, settles whether a rune is owed and then brings up the
 * forward button. That button leads out, or to SetRewardOption, which draws up to three cards.
 * OnClickConfirm gives the selected one to the player and closes the page. owesRune_ tells the
 * back key that a rune is due, and LeveledUp tells the forward button that the level-up has been
 * displayed.
 */
#include "screens/battle/ui_battle_result.h"

#include <algorithm>
#include <cmath>

#include "core/gallery_manager.h"
#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/player/reward.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "flow/game_controller.h"
#include "services/audio_manager.h"
#include "services/image_loader.h"
#include "ui/texts.h"

namespace screens {
namespace {

using core::Record;
using services::ImageLoader;
using tables::Tables;

constexpr int kLeaveText = 13, kChooseRuneText = 52, kPhotoName = 162, kPhotoIntro = 163;
constexpr int kBarSteps = 30;

}  // namespace

TEMPLATE_TYPE(UIBattleResult);

void UIBattleResult::Show(const flow::LevelResult& result) {
  Show();
  BackButton = false;
  SkillOptionLayout = false;
  LeveledUp = false;
  Info = false;
  Dead = result.Dead;
  DoubleCoin = result.doubleCoin;
  DoubleSubscriber = result.doubleSubscriber;
  PlayerLevel = result.PlayerLevel;
  // The bonus is worked out from the plain gain and added after the doubling: a gain of 100 with a
  // bonus of 20 reads "+ 220" when doubled, not "+ 240".
  const int bonus = flow::GameModeBonus(Record().currentMode, result.coinGain);
  Coin = "+ " + QString::number(result.coinGain * (result.doubleCoin ? 2 : 1) + bonus);
  ListRewards(result);
  const int gain = result.subscriber * (result.doubleSubscriber ? 2 : 1);
  SetSubscribeCount(gain);
  StartRoutine(EXPAnimation(gain, result.finalSubscriber, result.PlayerLevel));
}

void UIBattleResult::ListRewards(const flow::LevelResult& result) {
  GainItemGrid.Clear();
  for (int id : result.items) {
    const auto& row = Tables()._ItemTable.at(id);
    GainItemGrid.Append({ImageLoader::LoadItemImage(id), Tables().GetItemContentText(row.NameID),
                         Tables().GetItemContentText(row.IntroID)});
  }
  for (int id : result.equipment) {
    const auto& row = Tables()._EquipmentTable.at(id);
    GainItemGrid.Append({ImageLoader::LoadEquipmentImage(id), Tables().GetEquipmentContentText(row.NameID),
                         Tables().GetEquipmentContentText(row.IntroID)});
  }
  if (result.shareStoryID > 0 && !core::GalleryManager::Get().IsGalaryFull()) {
    GainItemGrid.Append(
        {ImageLoader::LoadItemImageByName("ShareStoryPhoto"), ui::Text(kPhotoName), ui::Text(kPhotoIntro)});
  }
  for (int id : result.runes) {
    const core::CardPtr card = core::MakePlayerCard(id);
    GainItemGrid.Append({ImageLoader::GetRuneImageByID(id), card->Name(), card->Description()});
  }
}

void UIBattleResult::SetSubscribeCount(int count) {
  Subscribe = (count > 0 ? "+ " : "") + QString::number(count);
  SubscribeShown = count > 0;
}

void UIBattleResult::SetEXP(int Current, int TotalEXP) {
  const float ratio = float(Current) / float(TotalEXP);
  // A bound of 0 with no experience gives 0/0, which is NaN. It needs its own test because clamp
  // would let NaN through. The bar then shows full, as it also does for anything above the bound.
  EXPBar = std::isnan(ratio) ? 1.f : std::clamp(ratio, 0.f, 1.f);
  SubscribePercent = QString::number(engine::Truncate(EXPBar * 100)) + '%';
}

engine::Routine UIBattleResult::EXPAnimation(int addEXP, int FinalEXP, int CurrentLevel) {
  const int bound = Tables().GetNextLevelEXPBound(CurrentLevel);
  // A float, because small gains would vanish in whole numbers: 10 / 30 is 0 as an int but about
  // 0.33 here.
  const float step = float(addEXP) / kBarSteps;
  // Set before the first wait, so that the back key is already held while the bar is still
  // running. A player at the highest level gets no rune.
  owesRune_ = FinalEXP >= bound && Record().playerCharacter.Level < core::GlobalDefine::MaxCharacterLevel;
  SetEXP(FinalEXP - addEXP, bound);
  for (int i = 0; i < kBarSteps; ++i) {
    co_await engine::Seconds{0.01f};
    SetEXP(engine::Truncate(step * float(i) + float(FinalEXP - addEXP)), bound);
  }
  // The loop ends one step short. A gain of 60 that ends at 150 starts at 90 and climbs by 2, so
  // the last pass draws 148 and this line draws 150.
  SetEXP(FinalEXP, bound);
  if (owesRune_) {
    co_await engine::Seconds{1};
    LeveledUp = true;
    PlayerLevel = CurrentLevel + 1;
    SetTrigger("LevelUp");
    services::AudioManager::Get().PlaySE(services::SoundEffect::LevelUp);
    co_await engine::Seconds{0.5f};
  }
  BackButtonText = ui::Text(LeveledUp ? kChooseRuneText : kLeaveText);
  BackButton = true;
}

void UIBattleResult::OnClickBack() {
  if (!LeveledUp) return Close();
  // EXPAnimation has raised PlayerLevel by now, so the runes come from the new level's row.
  SetRewardOption(PlayerLevel);
}

// The rune of a level-up is offered only once, so no key may leave it behind.
void UIBattleResult::OnPressBackButton() {
  if (!owesRune_) return Close();
  if (BackButton) OnClickBack();
}

void UIBattleResult::SetRewardOption(int CurrentLevel) {
  const tables::PlayerEXPData& row = Tables()._PlayerExpTable.at(CurrentLevel);
  offered_.clear();
  Options.Clear();
  OptionsShown = 0;
  SelectIndex = -1;
  for (const std::vector<int>* ids : {&row.AttackList, &row.DefenceList, &row.ShowList}) {
    if (ids->empty()) continue;
    const int id = (*ids)[engine::RandomInt(0, int(ids->size()))];
    // Offering the card that the player already holds lets OnClickConfirm find it in the pool and
    // raise its count instead of adding a second entry.
    const core::CardPtr owned = Record().playerCharacter.GetCardFromPool(id);
    offered_.push_back(owned ? owned : core::MakePlayerCard(id));
    Options.Append(RuneOption::Of(offered_.back()));
  }
  if (offered_.empty()) return Close();
  // With a rune owed, OnPressBackButton acts only while this is true, so clearing it also keeps
  // the key from drawing a fresh set of options.
  BackButton = false;
  StartRoutine(ShowRewardLayout());
}

engine::Routine UIBattleResult::ShowRewardLayout() {
  co_await engine::Seconds{0.1f};
  SkillOptionLayout = true;
  // Three options appear 0.2, 0.4 and 0.6 seconds after the start.
  while (OptionsShown < Options.size()) {
    co_await engine::Seconds{OptionsShown == 0 ? 0.1f : 0.2f};
    OptionsShown = OptionsShown + 1;
  }
}

void UIBattleResult::OnClickConfirm() {
  // An option must be selected first: SelectIndex is -1 until then, and at throws for it.
  const core::CardPtr card = offered_.at(SelectIndex);
  if (std::ranges::count(Record().playerCharacter.CardPool, card) > 0) {
    card->AddCount(1);
  } else {
    core::Player().AddToCardPool(card);
  }
  flow::Game().SetSaveFlag();
  Close();
}

void UIBattleResult::OpenInfo(const QString& Name, const QString& Content) {
  InfoName = Name;
  InfoContent = Content;
  Info = true;
}

void UIBattleResult::Close() {
  UIControllerBasic::Close();
  // The callback is taken out before it runs, so it may set a new one for the next showing, and a
  // second Close does not repeat it.
  engine::Call(std::exchange(CloseCallback, {}));
}

}  // namespace screens

#include "moc_ui_battle_result.cpp"

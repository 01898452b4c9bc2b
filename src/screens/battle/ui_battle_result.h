// The page that closes every level: what it brought, the way to the next player level, and that level's free rune.
#pragma once

#include <vector>

#include "flow/screens.h"
#include "screens/battle/rune_face.h"
#include "ui/ui_controller_basic.h"

namespace screens {

struct UIBattleResultItem {
  Q_GADGET
  VALUE_FIELD(QUrl, picture)
  VALUE_FIELD(QString, Name)
  VALUE_FIELD(QString, Content)
};

class UIBattleResult : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(bool, Dead)
  PAGE_STATE(QString, Coin)
  PAGE_STATE(QString, Subscribe)
  PAGE_STATE(bool, SubscribeShown)
  PAGE_STATE(bool, DoubleCoin)
  PAGE_STATE(bool, DoubleSubscriber)
  PAGE_STATE(int, PlayerLevel)
  PAGE_STATE(bool, LeveledUp)
  PAGE_STATE(float, EXPBar)
  PAGE_STATE(QString, SubscribePercent)
  PAGE_LIST(screens::UIBattleResultItem, GainItemGrid)
  PAGE_STATE(bool, Info)
  PAGE_STATE(QString, InfoName)
  PAGE_STATE(QString, InfoContent)
  PAGE_STATE(bool, BackButton)
  PAGE_STATE(QString, BackButtonText)

  // The choice of a rune takes the place of the rewards.
  PAGE_STATE(bool, SkillOptionLayout)
  PAGE_LIST(screens::RuneOption, Options)
  PAGE_STATE(int, OptionsShown)
  PAGE_STATE(int, SelectIndex, -1)

 public:
  using UIControllerBasic::Show;
  void Show(const flow::LevelResult& result);
  void Close() override;
  void OnPressBackButton() override;

  // The forward button: to the level-up's runes, or out.
  Q_INVOKABLE void OnClickBack();
  Q_INVOKABLE void OnSelectSkill(int index) { SelectIndex = index; }
  Q_INVOKABLE void OnClickConfirm();
  Q_INVOKABLE void OpenInfo(const QString& Name, const QString& Content);
  Q_INVOKABLE void CloseInfo() { Info = false; }

  engine::Callback CloseCallback;

 private:
  void ListRewards(const flow::LevelResult& result);
  void SetSubscribeCount(int count);
  void SetEXP(int Current, int TotalEXP);
  engine::Routine EXPAnimation(int addEXP, int FinalEXP, int CurrentLevel);
  void SetRewardOption(int CurrentLevel);
  engine::Routine ShowRewardLayout();

  std::vector<core::CardPtr> offered_;  // the card of each option
  bool owesRune_ = false;
};

}  // namespace screens

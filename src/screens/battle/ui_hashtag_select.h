// The page before a level: a preview of the stage, on which the level's tag, a theme, a stage item and a doubling are
// stuck as stickers.
#pragma once

#include <QPointer>
#include <vector>

#include "screens/battle/hashtag_picker.h"
#include "screens/battle/sticker_canvas.h"
#include "tables/level_rows.h"
#include "ui/ui_controller_basic.h"

namespace screens {

class UIHashtagSelect : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(QQuickItem*, stageSceneRoot)
  PAGE_STATE(screens::StickerCanvas*, tagObjectRoot)
  PAGE_STATE(screens::HashtagPicker*, selectHashtagPanel)

  // The chosen level, stage item and theme; 0 for none.
  PAGE_STATE(int, BattleTag)
  PAGE_STATE(int, ItemTag)
  PAGE_STATE(int, ThemeTag)
  PAGE_STATE(int, Region)
  PAGE_STATE(QString, LevelSummary)
  PAGE_STATE(bool, ShareStoryWaringText)
  PAGE_STATE(bool, RewardedButton)
  PAGE_STATE(bool, DifficultyButton)
  // The basic levels of the region's daily missions, and that of the level shown.
  PAGE_STATE(QList<int>, Difficulties)
  PAGE_STATE(int, Difficulty)

 public:
  void ShowWithRegion(tables::BattleRegionType type, tables::LevelType levelType);
  // A daily or weekly reset may have ended the shown stream, which then can no longer be played: the page closes.
  void UpdatePage() override;
  void OnPressBackButton() override;
  void OnClickBattleTag(int ID);

  Q_INVOKABLE void OnClickGo();
  Q_INVOKABLE void ShowSelectThemePanel();
  Q_INVOKABLE void ShowSelectItemPanel();
  Q_INVOKABLE void ShowSelectBattleTagPanel();
  Q_INVOKABLE void ShowSelectDifficultyPanel();
  Q_INVOKABLE void ShowRewardedADPanel();
  Q_INVOKABLE void OnClickDifficulty(int diff);

 protected:
  void componentComplete() override;

 private:
  using LevelRow = tables::LevelTableData;

  // The player's levels in the region, and the grades of its daily missions.
  void ReadRegion();
  std::vector<const LevelRow*> DailyLevels() const;
  void SetDefault(tables::LevelType levelType);
  void ShowLevel(const LevelRow* row);
  void SetRegionScene(const LevelRow& row);
  void SetBattleTag(const LevelRow& row);
  void GrantDoubling(int offer);
  void OnStickerRemoved(Sticker sticker);

  std::vector<const LevelRow*> RegionBattleDataCache;
  tables::BattleRegionType RegionType{};
  QPointer<QQuickItem> StageSceneObject;
  bool RewardedDoubleCoin = false;
  bool RewardedDoubleSubscirbe = false;
  bool isSaveBattleState = false;
};

}  // namespace screens

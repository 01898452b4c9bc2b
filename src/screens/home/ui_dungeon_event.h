// The page of the two events that are climbed floor by floor: the run, its buffs, its reset and the reward track.
#pragma once

#include "screens/home/event_track.h"

namespace screens {

struct DungeonBuff {
  Q_GADGET
  VALUE_FIELD(QUrl, BuffIcon)
  VALUE_FIELD(int, Quantity)
  VALUE_FIELD(QString, Title)
  VALUE_FIELD(QString, Content)
};

// `ResetPanel` and `buffList` are independent flags, so closing one sheet leaves the other as it
// is.
class UIDungeonEvent : public EventTrack {
  Q_OBJECT
  PAGE_STATE(QString, Progress)
  PAGE_STATE(QString, StartButtonText)
  PAGE_STATE(bool, ResetPanel)
  PAGE_STATE(bool, buffList)
  PAGE_LIST(screens::DungeonBuff, BuffListGrid)

 public:
  using UIControllerBasic::Show;
  // This overload would hide the inherited `Show`, which is why the using-declaration stands above
  // it.
  void Show(tables::EventRewardType type);

  Q_INVOKABLE void StartLevel();
  Q_INVOKABLE void OnClickHint();

  Q_INVOKABLE void OnClickBuffList();
  Q_INVOKABLE void OnClickBuffInfo();
  Q_INVOKABLE void OnClickClose() { buffList = false; }

  // Raises the panel and nothing more: the reset itself waits for `OnClickReset`, so a stray tap
  // here costs the player nothing.
  Q_INVOKABLE void OnClickResetButton() { ResetPanel = true; }
  Q_INVOKABLE void OnClickResetInfo();
  Q_INVOKABLE void OnClickReset() { ExecuteResetFunction(); }
  Q_INVOKABLE void OnClickCloseReset() { ResetPanel = false; }
  // `OnClickReset` does no more than call this, and leaves `ResetPanel` untouched itself.
  void ExecuteResetFunction();

 protected:
  engine::OrderedMap<int, int> GachaItems() const override;
  int ShortfallText(Lane lane) const override;
  void ShowPaid(const core::Reward& reward) override;
  void OnDisable() override;

 private:
  void UpdateRun();
};

}  // namespace screens

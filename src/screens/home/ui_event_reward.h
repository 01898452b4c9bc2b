// The page of the New Year, rabbit and seal events: the score, the time left and the reward track.
#pragma once

#include "screens/home/event_track.h"

namespace screens {

class UIEventReward : public EventTrack {
  Q_OBJECT
  PAGE_STATE(QString, RemainTime)
  PAGE_STATE(QString, CurrentScroe)

 public:
  using UIControllerBasic::Show;
  void Show(tables::EventRewardType type);

  Q_INVOKABLE void OnClickHint() { ShowHelp(eventRewardType); }

 protected:
  int ShortfallText(Lane lane) const override;
  void Update() override;

 private:
  qint64 MillisecondsLeft() const;
  void WriteCountdown();

  bool countDown = false;
};

}  // namespace screens

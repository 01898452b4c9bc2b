/*
 * Shows an event's score and remaining time beside the track that the base class runs. `Show`
 * chooses between a number of days, written once, and a countdown that `Update` rewrites each time
 * it runs. Both are measured from the current time to the event's ending time.
 */
#include "screens/home/ui_event_reward.h"

#include "core/global_define.h"
#include "screens/home/countdown.h"
#include "ui/texts.h"

namespace screens {
namespace {

constexpr int kTimeLeftText = 289, kScoreText = 290, kDaysText = 294;
constexpr int kGeneralShortfallText = 293, kVipShortfallText = 344;
constexpr qint64 kDayMilliseconds = 24 * 60 * 60 * 1000;

}  // namespace

TEMPLATE_TYPE(UIEventReward);

void UIEventReward::Show(tables::EventRewardType type) {
  if (!Open(type)) return;
  CurrentScroe = ui::Text(kScoreText) + " : " + QString::number(Score());
  // Exactly one day left already counts down. Above that the division drops the part day, so 36
  // hours read as 1 day.
  countDown = MillisecondsLeft() <= kDayMilliseconds;
  if (countDown) return WriteCountdown();
  const qint64 days = MillisecondsLeft() / kDayMilliseconds;
  RemainTime = ui::Text(kTimeLeftText) + " : " + QString::number(days) + ui::Text(kDaysText);
}

qint64 UIEventReward::MillisecondsLeft() const {
  return engine::Now().msecsTo(core::Constants().GetEventEndingTime(eventRewardType));
}

void UIEventReward::WriteCountdown() {
  RemainTime = ui::Text(kTimeLeftText) + " : " + CountdownText(MillisecondsLeft());
}

void UIEventReward::Update() {
  EventTrack::Update();
  if (countDown) WriteCountdown();
}

int UIEventReward::ShortfallText(Lane lane) const {
  return lane == Lane::General ? kGeneralShortfallText : kVipShortfallText;
}

}  // namespace screens

#include "moc_ui_event_reward.cpp"

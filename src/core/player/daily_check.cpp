// What a new day and a new week renew. A week runs from Sunday to Saturday on the device's clock.
#include <iterator>
#include <optional>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/record/save_system.h"
#include "engine/clock.h"
#include "engine/random.h"

namespace core {
namespace {

using tables::SystemLanguage;
using tables::Tables;

constexpr int kOffersPerDay = 5;
constexpr int kRestockCount = 6;
constexpr int kGoodOfEveryRestock = 10;
constexpr int kNewYearCard = 42;
constexpr int kEnvelopeReminderStep = 30;
constexpr int kBookPromotionStep = 43;

// Qt numbers Monday to Sunday as 1 to 7, so the remainder makes Sunday 0 and Saturday 6. Within
// one week the number only grows, and a smaller number than last time therefore means that a
// Sunday has passed.
int DaysSinceSunday(const QDateTime& time) { return time.date().dayOfWeek() % 7; }

struct Talk {
  int group;
  int messageID;
};

// Every group has the same chance, however many talks it holds.
std::optional<Talk> DrawTalk(const tables::TalkGroups& groups) {
  // With no groups the draw below would dereference the end iterator, so callers get an empty
  // result and must test it.
  if (groups.empty()) return std::nullopt;
  const auto& [group, ids] = *std::next(groups.begin(), engine::RandomInt(0, static_cast<int>(groups.size())));
  return Talk{group, ids[engine::RandomInt(0, static_cast<int>(ids.size()))]};
}

}  // namespace

void PlayerController::DailyLoginCheck() {
  CheckAvailableBattle();
  const QDateTime now = engine::Now();
  // Stamped first, so that the copies saved below do not ask for the same renewal again.
  const QDateTime last = std::exchange(gameData->LastLoginTime, now);
  // Friday to Monday is 1 < 5 and renews. Wednesday to the Friday of the next week is 5 < 3, which
  // fails, but nine days have gone by and the second test catches it. The week goes before the
  // day, because the daily talk is drawn against the list that RenewWeek clears.
  if (DaysSinceSunday(now) < DaysSinceSunday(last) || last.addDays(7) < now) RenewWeek();
  // Dates are compared, not elapsed hours: a login at 23:50 and another at 00:10 are twenty
  // minutes apart and still renew the day. A last login equal to MinDate() marks the first day,
  // which gets no daily talk.
  if (last.date() < now.date()) RenewDay(last == MinDate());
}

void PlayerController::RenewWeek() {
  UpdateWeeklyBattle();
  gameData->MessageThisWeek.clear();
  gameData->HasResetAttribute = false;
  // Lets SendDyingMessage work again; while the flag is set, that method returns at once.
  gameData->isSendDyingMessage = false;
}

void PlayerController::RenewDay(bool isFirstDay) {
  gameData->RewardedADCounter = 0;
  gameData->BattleRewarededADCounter = kOffersPerDay;
  gameData->RerollRewarededADCounter = kOffersPerDay;
  RestockShop();
  UpdateDailyBattle();
  gameData->DailyMissionCounter = GlobalDefine::DailyMissionCountPerDay;
  gameData->IsHintShowed = false;
  if (!isFirstDay) SendDailyTalk();
  UpdateEventBattle();
  CountDayOfEnvelopes();

  // An ad refresh calls the same draw but leaves the counters below alone, so progress made
  // earlier in the day outlasts a refresh.
  DrawDailyQuests();
  gameData->DailyQuestCompleteTimes = 0;
  gameData->DailyCompleteRewardProgress = 0;
  gameData->DailyRefreshTimes = GlobalDefine::DailyQuestADRefreshLimit;

  const bool readsTraditional =
      CurrentLanguage() == SystemLanguage::Chinese || CurrentLanguage() == SystemLanguage::ChineseTraditional;
  // The flag is stored in the record, so the promotion is not triggered again on later days of the
  // event.
  if (!gameData->IsShowBookPromote && Constants().IsDuringDungeonEvent() && readsTraditional) {
    InvokeTrigger(tables::TriggerType::SPECIAL, kBookPromotionStep);
    gameData->IsShowBookPromote = true;
  }

  // Both copies are written after all the renewals above, so neither holds a half-renewed day.
  SaveSystem::SaveGame(*gameData);
  SaveSystem::SaveRecordToRemote(*gameData);
}

void PlayerController::RestockShop() {
  gameData->AddRandomCommodity(kRestockCount);
  gameData->AddCertainCommodity(kGoodOfEveryRestock, false);
}

void PlayerController::SendDailyTalk() {
  // The lookup is given the messages already sent this week, and the one sent now joins them for
  // the next draw. When it yields no group, nothing is sent and the list stays as it is.
  if (const auto talk = DrawTalk(Tables().GetDailyTalkData(gameData->MessageThisWeek))) {
    InsertMessage(talk->messageID);
    gameData->MessageThisWeek.push_back(talk->messageID);
  }
}

// `RedEnvelope` counts today's envelopes upward and the days without one downward.
void PlayerController::CountDayOfEnvelopes() {
  NewYearEventData& event = gameData->newYearEventData;
  if (!Constants().IsDuringNewYear() || !event.IsNewYearOpened) return;
  // From 0, days without an envelope give -1 and then -2, and the next day sends the reminder and
  // starts again at 0. If the story has not ended or the card is missing, the count goes on to -3
  // and below, so the reminder comes on the first day that meets both conditions.
  if (event.RedEnvelope <= -2 && event.isStoryEnd && gameData->playerCharacter.GetCardFromPool(kNewYearCard)) {
    InvokeSpecial(kEnvelopeReminderStep);
    event.RedEnvelope = 0;
  } else {
    // A positive count belongs to the day that has ended: 3 becomes 0, and the downward count
    // starts a day later.
    event.RedEnvelope = event.RedEnvelope > 0 ? 0 : event.RedEnvelope - 1;
  }
}

void PlayerController::DrawDailyQuests() {
  gameData->DailyQuestList.clear();
  for (const auto& quest : Tables().GetDailyQuest()) gameData->DailyQuestList.emplace_back(quest.ID, quest.Level);
  // The reward for completing the list is drawn anew with it, so an ad refresh replaces both.
  gameData->DailyCompleteRewad = Tables().GetRandomCompleteReward();
}

void PlayerController::SendDyingMessage() {
  if (gameData->isSendDyingMessage) return;
  if (const auto talk = DrawTalk(Tables().GetDyingTalkData(gameData->lastDyingMessageAccount))) {
    InsertMessage(talk->messageID);
    // The group is remembered, not the message, because the next lookup takes the last group as
    // its argument. The flag is set only after a successful draw, so an empty one can be tried
    // again in the same week.
    gameData->lastDyingMessageAccount = talk->group;
    gameData->isSendDyingMessage = true;
  }
}

void PlayerController::RefreshDailyQuestByAD() {
  if (gameData->DailyRefreshTimes <= 0) return;
  DrawDailyQuests();
  --gameData->DailyRefreshTimes;
}

}  // namespace core

// The system may end the game at any moment without a pause first. What the player did at home a second earlier is
// on the device by then.
#include <functional>

#include "core/player/player_controller.h"
#include "support/screen/screen_test.h"

namespace {

using core::Record;

class KilledAtHome : public test::ScreenTest {
 protected:
  // The process ends without a word, and the game starts again on what the device holds.
  void KillAndStartAgain() { StartAtHome(/*withTutorials=*/true); }

  static core::MessagePtr Chat(int account) { return core::Player().GetMessageByAccount(account); }

  // The control of the rune slot of that tag on the starter phone.
  static QString Slot(int tag) {
    int place = 0;
    for (const auto& [slot, preset] : tables::Tables()._PhoneEquipmentTable.at(1).SlotData) {
      if (slot == tag) break;
      ++place;
    }
    return "OnClickSlot#" + QString::number(place);
  }
};

TEST_F(KilledAtHome, EachChangeAtHomeIsOnTheDeviceASecondLater) {
  constexpr int kPim = 10002, kAuntie = 10003;
  constexpr int kStarterRune = 1, kFreeSlot = 405;
  const struct {
    const char* change;
    std::function<void()> make;
    std::function<bool()> isKept;
  } cases[] = {
      {"a closed chat is read",
       [&] {
         core::Player().MakeNewMessageTop(Chat(kAuntie));
         Tap("OnClickMessage");
         Tap("OnClickMessageComponent");
         Tap("Close");
       },
       [&] { return std::ranges::all_of(Chat(kAuntie)->HistoryMessage, &core::History::Read); }},
      {"the lines that came while a chat was open are read when the game is paused",
       [&] {
         core::Player().MakeNewMessageTop(Chat(kPim));
         Tap("OnClickMessage");
         Tap("OnClickMessageComponent");
         Tap("OnSelectOption");
         ASSERT_TRUE(WaitFor("OnSelectOption"));
         Do("pause");
       },
       [&] { return std::ranges::all_of(Chat(kPim)->HistoryMessage, &core::History::Read); }},
      {"a heart in a chat",
       [&] {
         core::Player().MakeNewMessageTop(Chat(kPim));
         Tap("OnClickMessage");
         Tap("OnClickMessageComponent");
         Tap("OnClickLike");
       },
       [&] { return Chat(kPim)->HistoryMessage.back().Frame == core::MessageFrameType::LIKE; }},
      {"a liked post",
       [&] {
         Tap("OnClickNews");
         Tap("OnClickLike");
       },
       [&] { return std::ranges::count_if(Record().PostList, &core::PostData::isLike) == 1; }},
      {"a read notification",
       [&] {
         Tap("OnClickNotificationPage");
         Tap("OnClickNotification");
       },
       [&] { return std::ranges::count_if(Record().PushNotificationList, &core::NotificationData::IsRead) == 1; }},
      {"a moved rune",
       [&] {
         Tap("OnClickCardDeck");
         Tap(Slot(kFreeSlot));
         Tap("OnPressDownRune#0");
         Tap("OnClickEquip");
       },
       [&] { return Record().playerCharacter.GetCardFromPool(kStarterRune)->CurrentEquipSlot == kFreeSlot; }},
  };
  for (const auto& [change, make, isKept] : cases) {
    StartAtHome();
    make();
    ASSERT_TRUE(isKept()) << change;
    Wait(1);
    KillAndStartAgain();
    EXPECT_TRUE(isKept()) << change;
  }
}

}  // namespace

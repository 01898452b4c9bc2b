// The member numbers of the saved record. Saves outlive releases: never change or reuse a number.
#include "core/record/record_codec.h"

#include "core/record/game_data.h"
#include "core/record/wire.h"

namespace core {
namespace wire {

// One list serves both directions: EncodeRecord runs these functions with a Writer and a const
// record, DecodeRecord with a Reader and a mutable one. A member entered here is therefore saved
// and loaded under the same number, and its type must suit both.
void Members(auto& wire, Is<ActionCard> auto& it) {
  wire(10, it.ID);
  wire(20, it.Level);
  wire(30, it.Owner);
  wire(40, it.IsNew);
  wire(50, it.SupportList);
  wire.Always(60, it.CurrentEquipSlot);  // 0 is a slot, and a card read without this member has none.
  wire(70, it.Count);
}

// The subscriber extensions that AddSubscriber adds to its weights have no number here, so a
// loaded hero does not get them from the save.
void Members(auto& wire, Is<Character> auto& it) {
  // What Character adds to CharacterBasic travels first, as a message of its own.
  wire.Nested(500, [&](auto& own) {
    // The nested message has its own number space, so 10 and 20 do not clash with Level and
    // UnallocatedPoint below.
    own(10, it.CardPool);
    own(20, it.EquipmentDic);
  });
  wire(10, it.Level);
  wire(20, it.UnallocatedPoint);
  wire(30, it.CardList);
  wire(40, it.BattleTicks);
  wire(50, it.BattleID);
  wire(60, it.AccumulateTicks);
  wire(70, it.plusTicks);
  wire(80, it.Mana);
  wire(90, it.MaxHp);
  wire(100, it.HP);
  wire(110, it.ATK);
  wire(120, it.DEF);
  wire(130, it.INT);
  wire(140, it.LUK);
  wire(150, it.CHR);
  wire(160, it.HUM);
  wire(170, it.characterType);
}

// The private row pointer is not saved. A loaded run starts with it null, and LevelDataCache goes
// by ID to find the row again, which is why ID has to travel.
void Members(auto& wire, Is<LevelData> auto& it) {
  wire(10, it.ID);
  wire(20, it.ItemTag);
  wire(30, it.CurrentStages);
  wire(40, it.StageIndex);
  wire(50, it.TotalStageCount);
  wire(60, it.ForceEndBattle);
  wire(70, it.ThemeTag);
  wire(80, it.RewardedAdDoubleCoin);
  // The steps of ten leave room for a related member next to its neighbour, as 81 beside 80.
  wire(81, it.RewardedAdDoubleSubscriber);
  wire(90, it.BattleEventActions);
  wire(91, it.BattleEventRune);
  wire(100, it.IsAutoAttack);
}

void Members(auto& wire, Is<StageData> auto& it) {
  wire(10, it.stageType);
  wire(20, it.BattleID);
  // Nothing here tells whether the skipped 30 is free, so a new member is better given a number
  // above 40. The same goes for gaps in the other lists.
  wire(40, it.BattleEventID);
}

// The read state and time stamp are what SortNewsfeedList compares, so both must survive for the
// feed to sort the same way after loading.
void Members(auto& wire, Is<PostData> auto& it) {
  wire(10, it.ID);
  wire(20, it.isLike);
  wire(30, it.isRead);
  wire(40, it.TimeStamp);
}

void Members(auto& wire, Is<StoryData> auto& it) {
  wire(10, it.ID);
  wire(20, it.isInteract);
  wire(30, it.isRead);
  wire(40, it.dataIndex);
  wire(50, it.value);
}

void Members(auto& wire, Is<NotificationData> auto& it) {
  wire(10, it.ID);
  wire(20, it.IsRead);
  wire(30, it.IsNew);
}

// The position in the stock has no member of its own: RemoveOldCommodity takes the front of the
// list for the oldest, so the order of CommodityList carries that meaning.
void Members(auto& wire, Is<CommodityItemData> auto& it) {
  wire(10, it.ID);
  wire(20, it.IsSetTotop);
  wire(30, it.IsNew);
  wire(40, it.IsSoldOut);
}

void Members(auto& wire, Is<PlayerEquipment> auto& it) {
  wire(10, it.id);
  wire(20, it.level);
}

void Members(auto& wire, Is<DailyQuestStruct> auto& it) {
  wire(10, it.ID);
  wire(20, it.Level);
  wire(30, it.Progress);
  wire(40, it.IsComplete);
}

// This type belongs to the tables, yet the save depends on it too. A reward already drawn is
// stored by value, so a change to its members here affects existing saves.
void Members(auto& wire, Is<tables::DailyQuestRewardStruct> auto& it) {
  wire(10, it.Type);
  wire(20, it.TargetID);
  wire(30, it.Quantity);
  wire(40, it.Probability);
}

void Members(auto& wire, Is<MessageData> auto& it) {
  wire(10, it.AcccountID);
  wire(20, it.HistoryMessage);
  wire(30, it.CurrentCID);
  wire(40, it.CurrentMessageFile);
  // The whole script travels with the position, not just its file name. A talk in progress goes on
  // with the lines it began with, even if the script resource has changed since.
  wire(50, it.messageJson);
}

void Members(auto& wire, Is<History> auto& it) {
  wire(1, it.AccountID);
  wire(10, it.isPlayer);
  wire(20, it.MessageContent);
  // GetUnreadCount and IsMessageUnread count this flag afresh on each call; losing it would make
  // old lines unread again.
  wire(30, it.Read);
  wire(40, it.Frame);
  wire(50, it.File);
  // Keeps the outcome of the roll made in AppendLine, so a restart does not roll again.
  wire(60, it.CanGetGift);
  // Kept apart from CanGetGift: one flag tells that the line has a gift, the other is a state of
  // its own that starts out false.
  wire(61, it.IsGetGift);
  wire(70, it.Item);
  wire(80, it.ItemQuantity);
  wire(90, it.Equipment);
  wire(100, it.EquipmentQuantity);
  wire(110, it.Skill);
  wire(120, it.SkillQuantity);
}

// Saved only as part of a thread that has a script running; CloseScript drops it from the next
// save.
void Members(auto& wire, Is<MessageJson> auto& it) {
  wire(10, it.ID);
  wire(20, it.Contents);
  wire(30, it.Accounts);
}

void Members(auto& wire, Is<MessageContentData> auto& it) {
  wire(10, it.Account);
  wire(20, it.CID);
  wire(30, it.Text);
  // The order of the links matters, because UpdateMessage follows the first one.
  wire(40, it.Links);
  wire(50, it.Frame);
  wire(60, it.File);
  wire(70, it.Item);
  wire(80, it.ItemQuantity);
  wire(90, it.Equipment);
  wire(100, it.EquipmentQuantity);
  wire(110, it.Skill);
  wire(120, it.SkillQuantity);
  wire(130, it.GiftProbability);
}

// Numbers count within one message only: 1 is a score here and the battle state in
// DungeonEventData. What tells the events apart is their own number in GameData.
void Members(auto& wire, Is<NewYearEventData> auto& it) {
  wire(1, it.NewYearDamageScore);
  wire(2, it.NewYearRewardGeneralFlag);
  wire(3, it.NewYearRewardVIPFlag);
  wire(5, it.IsNewYearOpened);
  wire(6, it.RedEnvelope);
  wire(7, it.LastRedEnvelopeTime);
  wire(8, it.isStoryEnd);
}

void Members(auto& wire, Is<RabbitHuntingEventData> auto& it) {
  wire(1, it.RabbitHuntScore);
  wire(2, it.RabbitHuntRewardGeneralFlag);
  wire(3, it.RabbitHuntRewardVIPFlag);
  wire(5, it.IsRabbitHuntOpened);
}

void Members(auto& wire, Is<SealEventData> auto& it) {
  wire(1, it.EventScore);
  wire(2, it.EventRewardGeneralFlag);
  wire(3, it.EventRewardVIPFlag);
  wire(5, it.IsEventUIOpened);
}

void Members(auto& wire, Is<DungeonEventData> auto& it) {
  wire(1, it.CurrentBattleState);
  wire(2, it.CurrentStage);
  wire(3, it.DungeonEventRewardGeneralFlag);
  wire(4, it.DungeonEventRewardVIPFlag);
  wire(6, it.IsDungeonEventOpened);
}

// The layout matches DungeonEventData number for number, but the two are separate messages, 570
// and 550 in the record, and may grow apart.
void Members(auto& wire, Is<TreasureHuntEventData> auto& it) {
  wire(1, it.CurrentBattleState);
  wire(2, it.CurrentStage);
  wire(3, it.TreasureHuntEventRewardGeneralFlag);
  wire(4, it.TreasureHuntEventRewardVIPFlag);
  wire(6, it.IsTreasureHuntEventOpened);
}

// Leads a record as the device and the cloud keep it, and so is never a member of the record.
constexpr Number kSavedLength = 4;

// A field of GameData that is not entered here falls back to its default on every load. A new one
// needs an unused number other than 4, which kSavedLength takes; a leading member with that number
// would be mistaken for the length.
void Members(auto& wire, Is<GameData> auto& it) {
  wire(1, it.SaveTime);
  wire(2, it.LastLoginTime);
  wire(3, it.LastVersion);
  wire(10, it.Coin);
  wire(20, it.PlayerName);
  wire(30, it.playerCharacter);
  // The total is not kept as a figure of its own; GetSubscriberCountByType sums it from these
  // entries after loading.
  wire(40, it.SubscriberTypeDic);
  wire(50, it.StoriesList);
  wire(60, it.PostList);
  wire(70, it.MessageList);
  wire(80, it.ItemBag);
  wire(90, it.EquipmentInvetory);
  wire(100, it.BattleTags);
  wire(101, it.WeeklyMissionRegionList);
  wire(102, it.DailyMissionRegionRandomList);
  wire(110, it.FlexibleBattleTags);
  wire(111, it.FinishedBattleTags);
  wire(120, it.BattleEventActive);
  // The run is saved with its current stage and StageIndex, so a restart keeps the stage already
  // drawn.
  wire(130, it.levelData);
  wire(140, it.currentLanguage);
  wire(150, it.CommodityList);
  // Saving the draws left lets GetCandidateList carry on with a partly used pool after a restart.
  wire(160, it.CommodityDistributePool);
  wire(170, it.UnAvailableCommodity);
  wire(180, it.PushNotificationList);
  wire(190, it.isNewNotification);
  wire(200, it.resetNotificationStatus);
  wire(240, it.bullyingStep);
  wire(250, it.isShopClosed);
  wire(260, it.isPostClosed);
  wire(270, it.isBattleClosed);
  wire(280, it.isMessageClosed);
  wire(290, it.Shutdown);
  wire(300, it.Newbie_Rune);
  wire(311, it.Newbie_Rune_Support);
  wire(312, it.Newbie_Map);
  wire(313, it.Newbie_Item);
  wire(314, it.Newbie_SkillQueue);
  wire(315, it.Newbie_Audience);
  wire(316, it.Newbie_FirstTouch);
  wire(317, it.Newbie_FirstBattle);
  wire(318, it.Newbie_BattleEnd);
  wire(319, it.Newbie_Mission);
  wire(321, it.Newbie_Rating);
  wire(360, it.EquipmentReddotFlag);
  // The header's default is false and InitGameData turns it on, so the player's setting depends on
  // this member being read back.
  wire(400, it.IsPlayMusic);
  wire(401, it.IsPlaySE);
  wire(410, it.isDownloadAsset);
  wire(422, it.RewardedADCounter);
  wire(423, it.RewardedADTimer);
  wire(424, it.RefreshADTimer);
  wire(425, it.BattleRewarededADCounter);
  wire(426, it.RerollRewarededADCounter);
  wire(430, it.DailyMissionCounter);
  wire(440, it.GameModes);
  wire(441, it.currentMode);
  wire(450, it.MessageThisWeek);
  wire(451, it.isSendDyingMessage);
  wire(452, it.lastDyingMessageAccount);
  wire(460, it.HasResetAttribute);
  wire(470, it.LastADWatch);
  wire(471, it.ADWatchTimeLimit);
  wire(500, it.LevelRewardGeneralFlag);
  wire(501, it.LevelRewardVIPFlag);
  wire(510, it.PhotoList);
  wire(511, it.currentUseStory);
  wire(512, it.ShareStoryEndTime);
  wire(513, it.ShareStoryGalleryMaxSlot);
  wire(514, it.ShareStoryAdditionItem);
  wire(515, it.ShareStoryAdditionHashtag);
  wire(516, it.ShareStoryAdditionItemPos);
  wire(517, it.ShareStoryAdditionHashtagPos);
  wire(518, it.IsHintShowed);
  wire(520, it.newYearEventData);
  wire(521, it.rabbitHuntEventData);
  wire(530, it.BattleSpeed);
  wire(540, it.DailyQuestList);
  wire(541, it.DailyCompleteRewad);
  wire(542, it.DailyQuestCompleteTimes);
  wire(543, it.DailyCompleteRewardProgress);
  wire(544, it.DailyRefreshTimes);
  wire(550, it.DungeonEventData);
  wire(551, it.IsShowBookPromote);
  wire(560, it.SealEventData);
  wire(570, it.TreasureHuntData);
  wire(900, it.Vostrel);
  wire(901, it.PrideParade);
}

}  // namespace wire

// Gives the bare members without a leading length; EncodeSavedRecord adds that for stored copies.
std::string EncodeRecord(const GameData& record) {
  std::string bytes;
  wire::Writer writer(bytes);
  wire::Members(writer, record);
  return bytes;
}

std::unique_ptr<GameData> DecodeRecord(std::string_view bytes) {
  // Reading starts from the header's defaults, not from InitGameData. A save without BattleSpeed
  // keeps 1, and one without Coin keeps 0 rather than the starting coins.
  auto record = std::make_unique<GameData>();
  try {
    wire::Reader(protozero::data_view(bytes.data(), bytes.size())).ReadAll([&](wire::Reader& reader) {
      wire::Members(reader, *record);
    });
  } catch (const protozero::exception&) {
    // Malformed bytes give null, and the partly filled record is dropped with its pointer, so
    // callers never see half a save.
    return nullptr;
  }
  return record;
}

std::string EncodeSavedRecord(const GameData& record) {
  // The members are encoded first because their size has to be known before the length can be
  // written in front of them.
  const std::string members = EncodeRecord(record);
  std::string bytes;
  // The length covers the members only, not itself. For 300 bytes of members it takes one byte of
  // tag and two of value, so the result is 303 bytes long.
  protozero::pbf_writer(bytes).add_uint64(wire::kSavedLength, members.size());
  return bytes + members;
}

// The length is optional: bytes that begin with another member go straight to DecodeRecord, so a
// record from EncodeRecord can be read here too.
std::unique_ptr<GameData> DecodeSavedRecord(std::string_view bytes) {
  try {
    protozero::pbf_reader first(protozero::data_view(bytes.data(), bytes.size()));
    if (first.next() && first.tag() == wire::kSavedLength) {
      // The type is tested before the value is taken, because get_uint64 may only be called on a
      // varint field.
      if (first.wire_type() != protozero::pbf_wire_type::varint || first.get_uint64() != first.data().size()) {
        return nullptr;
      }
    }
  } catch (const protozero::exception&) {
    return nullptr;
  }
  // The bytes are passed on whole, length included. This works because no member of GameData has
  // that number.
  return DecodeRecord(bytes);
}

}  // namespace core

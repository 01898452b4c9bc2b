/*
 * Checks the parts of the record that lie outside the hero's fight: subscribers and levels, the
 * shop, the news feed and the stages of a run. Each test loads just the rows it needs, changes the
 * installed record and reads lists or counts back. Several results are random, so those tests
 * either draw many times or compare only what each draw must keep. Lists are reduced to ids, which
 * makes their order easy to compare.
 */
#include <set>

#include "core/record/record_test.h"
#include "platform/analytics.h"

namespace core {
namespace {

using tables::SubscriberType;
using testing::ElementsAre;

template <class Entry>
std::vector<int> Ids(const std::vector<Entry>& list) {
  std::vector<int> ids;
  for (const Entry& entry : list) ids.push_back(entry.ID);
  return ids;
}

TEST_F(RecordTest, SubscribersAreDrawnByWeight) {
  // With no subscribers yet, the share is 0 instead of a division by zero.
  EXPECT_EQ(Record().PercentageOfFan(), 0);
  Hero().AddSubscriberExtend(SubscriberType::Fan, 31);
  Record().AddSubscriber(50000);
  EXPECT_EQ(Record().GetSubscriberCountByType(SubscriberType::Total), 50000);
  using enum SubscriberType;
  for (const auto& [type, percent] : {std::pair{Normal, 10},
                                      {Anti, 7},
                                      {Donater, 8},
                                      {Enterain, 11},
                                      {Fan, 43},
                                      {Foodie, 6},
                                      {Knowledge, 7},
                                      {Tech, 8}}) {
    // For independent draws, 50000 of them give the largest share, 43 percent, a standard
    // deviation of about 0.22 points, so 0.6 is a margin of nearly three. Fewer draws would need a
    // wider one.
    EXPECT_NEAR(Record().GetSubscriberRatioByType(type) * 100, percent, 0.6);
  }
}

TEST_F(RecordTest, ALevelUpIsOneLevelAndOnePointUpToTheTop) {
  test::LoadTables({{"PlayerEXP", {"Id=1, NextLevelExp=10", "Id=2, NextLevelExp=10", "Id=100"}}});
  Record().AddSubscriber(9);
  EXPECT_FALSE(Record().CheckLevelUp());
  Record().AddSubscriber(1);
  EXPECT_TRUE(Record().CheckLevelUp());
  EXPECT_EQ(Hero().Level, 2);
  EXPECT_EQ(Hero().UnallocatedPoint, 1);
  // The logged event carries the new level, not the one just left.
  EXPECT_THAT(platform::LoggedEvents().at(0).parameters, ElementsAre(platform::EventParameter{"ParameterLevel", 2}));
  // The last row names no NextLevelExp, and the hero must stay at the top whatever the count of
  // subscribers.
  Hero().Level = 100;
  EXPECT_FALSE(Record().CheckLevelUp());
}

TEST_F(RecordTest, ARestockFollowsTheLevelsRaritiesAndNeverRepeatsAGood) {
  std::vector<QString> goods;
  for (int id : {11, 12, 13, 14, 15, 16, 21, 22, 23, 31}) {
    // The tens digit of an id is its rarity: six goods of rarity 1, three of rarity 2 and one of
    // rarity 3.
    goods.push_back(QString("Id=%1, Rarity=%2, Randomable=True").arg(id).arg(id / 10));
  }
  test::LoadTables({{"Commodity", goods}});
  const auto restock = [](int times) {
    Record().AddRandomCommodity(times);
    const auto ids = Ids(Record().CommodityList);
    std::vector<int> rarities;
    // The set sorts the ids and drops repeats, so a good drawn twice would make the result
    // shorter.
    for (int id : std::set(ids.begin(), ids.end())) rarities.push_back(id / 10);
    return rarities;
  };
  Hero().Level = 9;
  EXPECT_THAT(restock(6), ElementsAre(1, 1, 1, 1, 2, 2));
  // Level 9 has six places, four common and two of rarity 2, so a seventh draw adds nothing.
  EXPECT_EQ(restock(7).size(), 6u);

  // A rarity that is sold out for good gives nothing, and the rest goes on.
  Hero().Level = 10;
  for (int id : {21, 22, 23}) Record().AddUnavailableCommodity(id);
  // Of seven draws four succeed; the three that are missing would have been of rarity 2.
  EXPECT_THAT(restock(7), ElementsAre(1, 1, 1, 3));
}

TEST_F(RecordTest, AFullShopDropsItsOldestUnpinnedGood) {
  test::LoadTables({{"Commodity", {"Id=1", "Id=2", "Id=3"}}});
  // The shop holds six goods, and the flag pins all but good 2. Adding 3 as the seventh drops 2,
  // although the first 1 is older.
  for (int id : {1, 2, 1, 1, 1, 1, 3}) Record().AddCertainCommodity(id, id != 2);
  EXPECT_THAT(Ids(Record().CommodityList), ElementsAre(1, 1, 1, 1, 1, 3));
  Record().AddCertainCommodity(2, false);
  // Now every good in the shop is pinned, so nothing can be dropped and the list grows to seven.
  EXPECT_EQ(Record().CommodityList.size(), 7u);
  EXPECT_EQ(std::ranges::count(Record().CommodityList, true, &CommodityItemData::IsNew), 1);
}

TEST_F(RecordTest, TheFeedShowsUnreadPostsFirstAndNewestFirst) {
  for (const auto& [id, day, isRead] :
       {std::tuple{1, 4, true}, {2, 1, false}, {3, 3, false}, {4, 3, false}, {5, 5, true}}) {
    PostData& post = Record().PostList.emplace_back();
    post.ID = id;
    post.TimeStamp = engine::MakeDate(2022, 1, day);
    post.isRead = isRead;
  }
  Record().SortNewsfeedList(false);
  // Posts 3 and 4 share a day and keep their order in both directions, so the sort must be stable
  // and not just a reversed list.
  EXPECT_THAT(Ids(Record().PostList), ElementsAre(3, 4, 2, 5, 1));
  Record().SortNewsfeedList(true);
  EXPECT_THAT(Ids(Record().PostList), ElementsAre(2, 3, 4, 1, 5));
}

TEST_F(RecordTest, APostReadsItsRowAndTheRepliesThatFollowIt) {
  test::LoadTables({{"Post", {"Id=1, AccountID=7", "Id=2, PostType=REPLY", "Id=3", "Id=4, PostType=REPLY"}}});
  PostData post;
  post.ID = 9;
  EXPECT_EQ(post.AccountID(), 0);
  ExpectError("Data not exist, _PostDataTable , ID = 9");
  post.ID = 1;
  EXPECT_EQ(post.AccountID(), 7);
  // Replies are the REPLY rows directly after the post. Row 3 ends the run, so row 4 belongs to it
  // and not to post 1.
  EXPECT_THAT(post.GetCommentDataList(), ElementsAre(tables::Tables()._PostDataTable.find(2)));
}

TEST_F(RecordTest, AStageDrawsAmongItsBattlesAndOpenEncounters) {
  // A bar parts the stages and a semicolon the choices within one. Stage 0 has battles 1 and 2 and
  // no encounter; stage 3 has encounters 7 and 8 and no battle.
  test::LoadTables({{"LevelData", {"Id=30001, BasicStageCount=4, BasicLevel=1, Battle=1;2|1|1, BattleEvent=|7|8|7;8"}},
                    {"BattleEvent", {"Id=7", "Id=8, TriggerLimit=True"}}});
  EXPECT_EQ(Record().NewSubscriberBound(), 48);
  // The reference stands for the record's own run, so setting StageIndex through it changes what
  // the record holds.
  LevelData& run = Record().levelData = LevelData::CreateLevel(0, 0, 0, false, false);
  Hero().Level = 9;
  EXPECT_EQ(Record().NewSubscriberBound(), 48 * 6);

  const auto drawn = [&](int stageIndex) {
    run.StageIndex = stageIndex;
    std::set<int> ids;
    // Battle and encounter ids do not overlap, so one set can collect both. If two choices are
    // equally likely, 60 draws miss one of them with a chance of about 2 in 2^60.
    for (int i = 0; i < 60; ++i) {
      const StageData stage = run.GenerateNextStageData();
      ids.insert(stage.stageType == StageType::Battle ? stage.BattleID : stage.BattleEventID);
    }
    return ids;
  };
  EXPECT_THAT(drawn(0), ElementsAre(1, 2));
  EXPECT_THAT(drawn(1), ElementsAre(1, 7));
  EXPECT_THAT(drawn(2), ElementsAre(1));
  EXPECT_THAT(drawn(3), ElementsAre(7));
  // Encounter 8 is limited by TriggerLimit and is drawn only once it is listed as active.
  Record().BattleEventActive = {8};
  EXPECT_THAT(drawn(2), ElementsAre(1, 8));
  // The row has four stages, 0 to 3, so index 4 is past the end.
  EXPECT_THROW(drawn(4), engine::Error);
}

}  // namespace
}  // namespace core

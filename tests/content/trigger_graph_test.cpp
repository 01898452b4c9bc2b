// The shipped triggers as a graph of what opens what.
#include <map>
#include <set>

#include "content/shipped_content.h"
#include "engine/enum_names.h"

namespace {

using namespace tables;
using enum TriggerType;

// A piece of content, or the event that it fires: the two share kind and id.
using Node = std::pair<TriggerType, int>;

// The steps that a new record, the store's packs, the event pages, the red envelopes and the daily check set off.
constexpr int kStepsOfTheCode[] = {1, 26, 28, 29, 30, 31, 32, 33, 34, 37, 39, 41, 43, 45, 46, 48};
// No trigger row may start from this step, as it is among the silent ones. The graph instead links
// it straight to steps 3 to 7, which are not starting points themselves.
constexpr int kPileOn = 2;
// The steps that do their own work and fire nothing.
const std::set<int> kSilentSteps = {kPileOn, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 27, 38, 44, 49};

std::string Name(const Node& node) {
  return engine::EnumName(node.first).toStdString() + " " + std::to_string(node.second);
}

// The constructor turns the tables into edges, and Visit then walks them from whichever starting
// points a test picks. Ids repeat across kinds, so a node is always the pair of both.
class TriggerGraph : public test::ShippedContent {
 protected:
  TriggerGraph() {
    for (const auto& [id, row] : all._TriggerTable) {
      opens[{row.TriggerType, row.TriggerUUID}].push_back({row.TargetType, row.TargetUUID});
    }
    for (const auto& [id, row] : all._MessageTable) {
      const auto script = core::MessageData::LoadMessageFromJson(row.Filename);
      // A script that does not load counts as an empty one, leaving its message without options.
      for (const auto& line : script ? script->Contents : std::vector<core::MessageContentData>()) {
        opens[{MESSAGE, id}].push_back({MESSAGEOPTION, line.CID});
      }
    }
    for (const auto& [id, row] : all._LevelTable) {
      for (const std::vector<int>& stage : row.BattleEvent) {
        for (int encounter : stage) {
          staged.insert(encounter);
          // A limited encounter is staged but gets no edge from its level, so something else, such
          // as a trigger row, has to open it.
          if (!all._BattleEventTable.at(encounter).TriggerLimit)
            opens[{BATTLEOPEN, id}].push_back({BATTLEEVENT, encounter});
        }
      }
    }
    for (const auto& [id, row] : all._BattleEventTable) {
      AddOption(id, 1, row.LeftEffect, row.LeftEffectParameter);
      AddOption(id, 2, row.RightEffect, row.RightEffectParameter);
    }
    for (int step = 3; step <= 7; ++step) opens[{SPECIAL, kPileOn}].push_back({SPECIAL, step});
  }

  void AddOption(int encounter, int side, const std::vector<EncounterEffectType>& effects,
                 const std::vector<int>& parameters) {
    // The side becomes the last digit: encounter 12 has options 121 (left) and 122 (right), so two
    // encounters never share an option.
    const Node option(BATTLEEVENTOPTION, encounter * 10 + side);
    opens[{BATTLEEVENT, encounter}].push_back(option);
    for (size_t i = 0; i < effects.size(); ++i) {
      // Effects and parameters pair up by index, so an EVENT effect needs a parameter at its own
      // position.
      if (effects[i] == EncounterEffectType::EVENT) opens[option].push_back({BATTLEEVENT, parameters[i]});
    }
  }

  // Depth-first walk. A node is on path while its successors are being visited and moves to
  // reached once they are done, so meeting it again on path means a loop, while meeting it in
  // reached is just a second way in.
  void Visit(const Node& node) {
    if (reached.contains(node)) return;
    // The assertion leaves only this call; the callers carry on with their other successors.
    ASSERT_TRUE(path.insert(node).second) << "A loop runs through " << Name(node);
    // Looking up a node without edges adds an empty entry. The recursion does this while the
    // vector is being walked, which is fine because std::map never moves its elements.
    for (const Node& next : opens[node]) Visit(next);
    path.erase(node);
    reached.insert(node);
  }

  template <class Row>
  void ExpectAllReached(TriggerType kind, const Table<Row>& table) {
    for (const auto& [id, row] : table) EXPECT_TRUE(reached.contains({kind, id})) << Name({kind, id});
  }

  // Repeated edges are kept, which lets the win test notice a doubled row.
  std::map<Node, std::vector<Node>> opens;
  // Encounters that some level lists, limited or not.
  std::set<int> staged;
  std::set<Node> reached, path;
};

TEST_F(TriggerGraph, EverythingIsReachedAndNothingLoops) {
  for (int step : kStepsOfTheCode) Visit({SPECIAL, step});
  for (const auto& [id, row] : all._DailyMissionTable) Visit({BATTLEOPEN, row.BattleID});
  for (const auto& [id, row] : all._WeeklyMissionTable) Visit({BATTLEOPEN, row.BattleTag});
  for (const TalkGroups& talks : {all.GetDailyTalkData({}), all.GetDyingTalkData(0)}) {
    for (const auto& [group, chats] : talks) {
      for (int chat : chats) Visit({MESSAGE, chat});
    }
  }

  // Runs after all the visits, since it reads what they left in reached.
  ForEach("Trigger", all._TriggerTable, [&](const TriggerTableData& row) {
    EXPECT_TRUE(reached.contains({row.TriggerType, row.TriggerUUID})) << Name({row.TriggerType, row.TriggerUUID});
    EXPECT_FALSE(row.TriggerType == STORY || row.TriggerType == BATTLEEVENT ||
                 (row.TriggerType == SPECIAL && kSilentSteps.contains(row.TriggerUUID)))
        << "This event is never fired";
    EXPECT_TRUE(row.TargetType != BATTLEEVENT || staged.contains(row.TargetUUID)) << "No level holds this encounter";
  });
  ExpectAllReached(BATTLEOPEN, all._LevelTable);
  ExpectAllReached(BATTLEEVENT, all._BattleEventTable);
  ExpectAllReached(MESSAGE, all._MessageTable);
  ExpectAllReached(PUSHNOTIFICATION, all._PushNotificationTable);
  ExpectAllReached(STORY, all._StoryTable);
  ForEach("Post", all._PostDataTable, [&](const PostTableData& row) {
    // A reply comes with the row before it.
    EXPECT_TRUE(row.PostType == NewsfeedType::REPLY ? all._PostDataTable.contains(row.Id - 1)
                                                    : reached.contains({POST, row.Id}));
  });
  // None of these is a starting point, so each must be the target of a trigger row that is itself
  // reached.
  for (int step : {8, 9, 10, 11, 12, 18, 19, 20, 21, 22})
    EXPECT_TRUE(reached.contains({SPECIAL, step})) << "Missions " << step;
}

TEST_F(TriggerGraph, AWinClosesEveryLevelButTheDailyOnes) {
  ForEach("LevelData", all._LevelTable, [&](const LevelTableData& row) {
    const bool isDaily = row.Type == LevelType::DAILYMISSION || row.Type == LevelType::EVENTDAILYMISSION;
    // Only trigger rows add BATTLECLOSE edges, so a missing row counts 0 and a doubled one 2, and
    // both fail for an ordinary level.
    EXPECT_EQ(std::ranges::count(opens[{BATTLEOPEN, row.Id}], Node(BATTLECLOSE, row.Id)), isDaily ? 0 : 1);
  });
}

}  // namespace

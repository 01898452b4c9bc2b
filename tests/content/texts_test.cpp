// What the texts tell the player about the rules and the story, held against the shipped tables.
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "content/shipped_content.h"

namespace {

using namespace tables;
using State = BattleStateEffectType;
using Texts = Table<ContentData>;

constexpr SystemLanguage kLanguages[] = {SystemLanguage::Chinese, SystemLanguage::English,
                                         SystemLanguage::ChineseSimplified};

bool Contains(const std::vector<int>& ids, const std::set<int>& wanted) {
  return std::ranges::any_of(ids, [&](int id) { return wanted.contains(id); });
}

class TextClaims : public test::ShippedContent {
 protected:
  // The texts that tell of a state the hero holds: its own, and those of the runes, supports and items that lay it.
  std::vector<const ContentData*> TextsOfHeroStates(const std::set<State>& kinds) const {
    std::set<int> states;
    for (const auto& [id, row] : all._BattleStateTable) {
      if (row.Target == CharacterType::Player && kinds.contains(row.EffectType)) states.insert(id);
    }
    std::vector<const ContentData*> texts;
    for (int id : states) texts.push_back(&all._BattleStateContentTable.at(all._BattleStateTable.at(id).IntroID));
    std::set<int> skills;
    for (const auto& [id, row] : all._PlayerSkillTable) {
      if (!Contains(row.BattleState, states)) continue;
      skills.insert(id);
      texts.push_back(&all._PlayerSkillContentTable.at(row.IntroID));
    }
    for (const auto& [id, row] : all._RuneSupportTable) {
      if (!Contains(row.BattleState, states)) continue;
      texts.push_back(&all._RuneSupportContentTable.at(row.IntroID));
      // A support's card also has a skill row, whose text is not shown but is kept the same.
      if (const auto* twin = all._PlayerSkillTable.find(id)) {
        texts.push_back(&all._PlayerSkillContentTable.at(twin->IntroID));
      }
    }
    for (const auto& [id, row] : all._ItemTable) {
      if (skills.contains(row.ActionID)) texts.push_back(&all._ItemContentTable.at(row.IntroID));
    }
    return texts;
  }

  // The names of what the enemies do to the hero that meets none of the hero's guards: their true-damage skills, and
  // the true-damage states that their skills lay.
  std::vector<const ContentData*> NamesOfWaysPastTheGuards() const {
    std::vector<const ContentData*> names;
    std::set<int> states;
    for (const auto& [id, row] : all._EnemySkillTable) {
      if (row.Type == ActionType::TrueDamage) names.push_back(&all._PlayerSkillContentTable.at(row.NameID));
      for (int state : row.BattleState) {
        const auto& stateRow = all._BattleStateTable.at(state);
        if (stateRow.EffectType == State::TrueDamage && states.insert(state).second) {
          names.push_back(&all._BattleStateContentTable.at(stateRow.NameID));
        }
      }
    }
    return names;
  }
};

// A dodge, a cut and the hype of being hit all meet a hit in the same place, which a true-damage hit or tick never
// reaches. A text that lists the exceptions must list all of them.
TEST_F(TextClaims, AHeroGuardThatNamesAWayPastItNamesEveryOne) {
  const auto ways = NamesOfWaysPastTheGuards();
  ASSERT_GE(ways.size(), 2u);
  const auto guards =
      TextsOfHeroStates({State::Dodge, State::ReduceDamage, State::ReducePercetageDamage, State::AddSensationOnHit});
  ASSERT_GE(guards.size(), 5u);
  for (const ContentData* guard : guards) {
    for (SystemLanguage language : kLanguages) {
      const QString text = guard->Text(language);
      QStringList named, unnamed;
      for (const ContentData* way : ways) (text.contains(way->Text(language)) ? named : unnamed) << way->Text(language);
      EXPECT_TRUE(named.isEmpty() || unnamed.isEmpty())
          << "text " << guard->Id << " names " << named.join(", ").toStdString() << " but not "
          << unnamed.join(", ").toStdString() << ": " << text.toStdString();
    }
  }
}

// A tag or a line that names a boss calls it what every other text calls it, in each language.
TEST_F(TextClaims, EachBossGoesByOneNameInEveryText) {
  // In the order of kLanguages.
  const std::array<QString, 3> bosses[] = {
      {"蘿蔔男爵", "Baron Thump", "萝卜男爵"},  {"天后", "Diva", "天后"},
      {"老回音", "Old Echo", "老回音"},         {"薪水寶箱", "Payroll", "工资宝箱"},
      {"氣泡大海豹", "Big Burp", "气泡大海豹"}, {"炎上引擎", "Outrage Engine", "炎上引擎"},
  };
  const std::pair<const char*, const Texts*> tables[] = {
      {"UIContent", &all._UIContentTable},
      {"MessageContent", &all._MessageContentTable},
      {"PostContent", &all._PostContentTable},
      {"HashtagContent", &all._HashtagContentTable},
      {"BattleEventContent", &all._BattleEventContentTable},
      {"BattleComment", &all._BattleCommentContentTable},
      {"PushNotificationContent", &all._PushNotificationContentTable},
      {"StoryContent", &all._StoryContentTable},
      {"AccountContent", &all._AccountContentTable},
  };
  // A tag runs the words together.
  static const QRegularExpression space(R"(\s)");
  const auto bare = [](QString text) { return text.remove(space).toLower(); };
  for (const auto& boss : bosses) {
    std::array<std::set<std::string>, 3> naming;
    for (const auto& [name, texts] : tables) {
      for (const auto& [id, row] : *texts) {
        for (size_t i = 0; i < boss.size(); ++i) {
          if (bare(row.Text(kLanguages[i])).contains(bare(boss[i])))
            naming[i].insert(name + (" " + std::to_string(id)));
        }
      }
    }
    const std::string english = boss[1].toStdString();
    EXPECT_FALSE(naming[1].empty()) << english;
    EXPECT_EQ(naming[1], naming[0]) << english;
    EXPECT_EQ(naming[2], naming[0]) << english;
  }
}

}  // namespace

// Every number that a rune or a state writes out is one that the battle could apply: no float tail.
#include <QRegularExpression>

#include "content/shipped_content.h"
#include "core/global_define.h"
#include "core/record/action_card.h"
#include "core/record/battle_state_data.h"

namespace {

using namespace tables;
using Numbers = test::ShippedContent;

constexpr int kHighestLevel = 30;

// More than two decimals is a float tail; so is a run of nines or zeros that the general form shortened.
void ExpectNoTail(const QString& text) {
  static const QRegularExpression tail(R"(\d\.\d{3,})");
  EXPECT_FALSE(tail.match(text).hasMatch()) << qPrintable(text);
}

TEST_F(Numbers, RunesAndStatesWriteNoFloatTailAtAnyLevel) {
  for (SystemLanguage language :
       {SystemLanguage::Chinese, SystemLanguage::English, SystemLanguage::ChineseSimplified}) {
    core::Record().currentLanguage = language;
    for (int level = 1; level <= kHighestLevel; ++level) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", language " << static_cast<int>(language));
      ForEach("BattleState", all._BattleStateTable,
              [&](const BattleStateTableData& row) { ExpectNoTail(core::BattleStateData(row, level).Description()); });
      ForEach("PlayerRune", all._PlayerActionCardTable, [&](const ActionCardTableData& row) {
        const core::ActionCard card(row, level, CharacterType::Player);
        ExpectNoTail(card.Description());
        ExpectNoTail(core::GlobalDefine::GetSkillDescription(card, 1));
      });
      ForEach("PlayerSkill", all._PlayerSkillTable, [&](const SkillTableData& row) {
        ExpectNoTail(core::GlobalDefine::GetSkillDesBySkillForPlayer(row.Id, level));
      });
    }
  }
}

}  // namespace

/*
 * Pins down shared formulas and the texts that players read. The first tests give dates, slot
 * numbers, races or attributes and compare plain results. The Descriptions fixture instead loads
 * one small set of linked tables, in which a rune leads to a skill or a support, a skill to its
 * states, and each of them to a template whose numbered places are filled with computed values.
 */
#include "core/record/record_test.h"
#include "support/inline_scripts.h"

namespace core {
namespace {

using Formulas = RecordTest;
using tables::Tables;

TEST_F(Formulas, AnEventRunsStrictlyBetweenItsDays) {
  // Noon on 4 March and noon on 1 April both lie outside, so the bounding days themselves do not
  // count.
  for (const auto& [month, day, isCurrent] : {std::tuple{3, 4, false}, {3, 5, true}, {3, 31, true}, {4, 1, false}}) {
    engine::SetNow(engine::MakeDate(2021, month, day, 12));
    EXPECT_EQ(Constants().IsDuringRabbitHunt(), isCurrent) << month << '-' << day;
  }
  engine::SetNow(engine::MakeDate(2021, 6, 3));
  EXPECT_FALSE(Constants().IsDuringDungeonEvent());
}

TEST_F(Formulas, EveryRuneSlotHasSixNeighbours) {
  EXPECT_EQ(GlobalDefine::DistanceOfRune(101, 101), 0);
  EXPECT_EQ(GlobalDefine::DistanceOfRune(102, 201), 2);
  // A slot is its row times 100 plus its column, and alternate columns are shifted by half a step.
  // So 505 touches one slot in row 4 and three in row 6, and 506 the other way round.
  const std::pair<int, std::vector<int>> cases[] = {{505, {405, 504, 506, 604, 605, 606}},
                                                    {506, {405, 406, 407, 505, 507, 606}}};
  for (const auto& [slot, expected] : cases) {
    std::vector<int> neighbours;
    for (int tag = 0; tag < 1000; ++tag) {
      if (GlobalDefine::DistanceOfRune(slot, tag) == 1) neighbours.push_back(tag);
    }
    EXPECT_EQ(neighbours, expected);
  }
}

TEST_F(Formulas, AQuestsEnemyIsARaceOrItsFamily) {
  test::LoadTables({{"EnemyData", {"Id=1, Race=Rabbit_Archer", "Id=2, Race=Nian", "Id=3, Race=Bat"}}});
  using enum tables::DailyQuestEnemyType;
  // Enemy 1 is a Rabbit_Archer: it fits its own race and the Rabbit family, but not another race
  // of that family.
  for (const auto& [type, enemy, fits] : {std::tuple{Rabbit, 1, true},
                                          {Rabbit_Archer, 1, true},
                                          {Rabbit_Warrior, 1, false},
                                          {Cupid, 1, false},
                                          {Nian, 2, true},
                                          {Bat, 3, true}}) {
    EXPECT_EQ(GlobalDefine::CheckEnemyTypeFit(type, enemy), fits) << static_cast<int>(type);
  }
}

TEST_F(Formulas, KnowledgeSubscribersRaiseEverybodysIntelligence) {
  Record().SubscriberTypeDic[tables::SubscriberType::Knowledge] =
      Record().SubscriberTypeDic[tables::SubscriberType::Fan] = 5;
  Character enemy;
  enemy.ATK = 10;
  enemy.INT = 8;
  // Half of 10 ATK gives 5; the 8 INT count as 10 because of the knowledge subscribers, although
  // the character is an enemy.
  EXPECT_EQ(GlobalDefine::CalcAtrributeAdittion({.ATKMutiplier = 0.5f, .INTMutiplier = 1}, enemy), 5 + 10);
}

class Descriptions : public RecordTest {
 protected:
  Descriptions() {
    // Rune 11 is a support, so its SkillID points into RuneSupport; runes 1 to 6 share their ids
    // with the skills.
    std::vector<QString> runes = {"Id=11, Type=Support, SkillID=11"};
    for (int id = 1; id <= 6; ++id) runes.push_back(QString("Id=%1, SkillID=%1").arg(id));
    // Values such as 10|12.5|14|16 run by level from the first one. The content rows fill one
    // language column, which is the one the tests read.
    test::LoadTables({
        {"PlayerRune", runes},
        {"PlayerSkill",
         {"Id=1, Type=Attack, Power=10|12.5|14|16, IntroID=1, ATKMutiplier=0.5, CHRMutiplier=0.1, HUMMutiplier=0.2",
          "Id=2, Type=Heal, Power=5|4|3|2, IntroID=1, ATKMutiplier=1",
          "Id=3, Type=SayHi, Power=1|2|3|4, SensationPoint=10, IntroID=1",
          "Id=4, Type=Buff, BattleState=1;2, IntroID=2", "Id=5, Type=Taunt, BattleState=1, IntroID=3",
          "Id=6, Type=Buff, BattleState=9;1, IntroID=3"}},
        {"RuneSupport", {"Id=11, Power=20|30|40|50, IntroID=1"}},
        {"BattleState",
         {"Id=1, EffectType=Dodge, StateConsumeType=Hybrid, TickTime=10, CastTimes=2, Effect=10|20, IntroID=1",
          "Id=2, EffectType=AttackBuff, StateConsumeType=Times, CastTimes=3, Effect=-4|-6, ATKMutiplier=1, IntroID=1",
          "Id=3, EffectType=Frozen, StateConsumeType=Tick, TickTime=20, Effect=1, IntroID=1",
          "Id=4, EffectType=Burning, StateConsumeType=Tick, TickTime=20, Effect=7, IntroID=1",
          "Id=5, EffectType=TrueDamage, StateConsumeType=Times, CastTimes=6, Effect=1|1.1|1.2|1.3, IntroID=1",
          "Id=6, EffectType=HealOverTerm, StateConsumeType=Times, CastTimes=6, Effect=3|3.5|4|4.5, IntroID=1",
          "Id=7, EffectType=ReduceDamage, StateConsumeType=Tick, TickTime=50, Effect=1|1.2|1.4|1.6, IntroID=1",
          "Id=8, EffectType=DamageWhenEnding, StateConsumeType=Tick, TickTime=30, Effect=8|8.4|8.8|9.2, "
          "IntroID=1"}},
        {"PlayerSkillContent", {"1,,by {0},", "2,,{0} {1} {2} {3},", "3,,{0} {1},"}},
        {"RuneSupportContent", {"1,,+{0}%,"}},
        {"BattleStateContent", {"1,,{0}/{1},"}},
        {"UIContent", {"20,,ATK,", "24,,CHR,", "25,,HUM,"}},
        {"PushNotificationContent", {"1,,{0}: {1},", "2,,New {0},"}},
        {"AccountContent", {"5,,Mo,", "6,,Bo,"}},
        {"Message", {"1,hello,5,False", "2,silent,5,False"}},
        {"MessageContent", {"1,,Hi {there},"}},
        {"Post", {"Id=1, AccountID=5, TagName=6, ContentID=1"}},
        {"PostContent", {"1,,Lunch with {0},"}},
        {"Item", {"Id=1, NameID=1"}},
        {"ItemContent", {"1,,Cake,"}},
        {"HashtagContent", {"7,,Woods,"}},
    });
  }
};

TEST_F(Descriptions, ARuneShowsItsValuesAndWhatTheNextLevelAdds) {
  // Square brackets stand for the coloured part that the loop writes out. Rune 3 shows power 1
  // plus 10 sensation points. Rune 4 takes two values from each of its two states, drops the minus
  // of -4, and marks no change on the last 3.
  const std::tuple<int, const char*, const char*> cases[] = {
      {1, "by 10(+50%ATK+20%HUM+10%CHR)", "by 10[+2.5](+50%ATK+20%HUM+10%CHR)"},
      {2, "by 5(+100%ATK)", "by 5[-1]"},
      {3, "by 11", "by 11[+1]"},
      {4, "10 3 4 3", "10[+10] 3[+1.5] 4[+2] 3"},
      {5, "10 1.5", "10[+10] 1.5"},
      {11, "+20%", "+20[+10]%"},
  };
  for (const auto& [id, plain, upgrade] : cases) {
    EXPECT_EQ(NewCard(id)->Description(), plain);
    EXPECT_EQ(GlobalDefine::GetSkillDescription(*NewCard(id), 1),
              QString(upgrade).replace('[', "<color=#00DB00>(").replace(']', ")</color>"));
  }
  EXPECT_EQ(GlobalDefine::GetSkillDesBySkillForPlayer(4, 2), "20 4.50 6 3");
  // State 9 has no row: it is logged and passed over, so state 1 fills the places from the start.
  EXPECT_EQ(NewCard(6)->Description(), "10 3");
  ExpectError("SkillTable ID: 6, buff ID = 9not exist!");
}

TEST_F(Descriptions, AStateShowsItsValueAndWhatIsLeftOfIt) {
  // Counted states show their uses and timed ones a time. States 3 and 4 both last 20 ticks, yet
  // frozen reads 4.00 and burning 3.00, and frozen shows no value.
  for (const auto& [id, text] : {std::pair{1, "11.50/2"}, {2, "-1/3"}, {3, "/4.00"}, {4, "7/3.00"}}) {
    EXPECT_EQ(BattleStateData(Tables()._BattleStateTable.at(id), 1).Description(), text);
  }
}

// Per-level steps of a tenth drift in floats: 1.3 + 0.1 × 13 comes out as 2.599999, of which 2 HP are lost, and
// 9.2 + 0.4 × 7 as 11.999997, which is still the 12 that the steps make.
TEST_F(Descriptions, AStateShowsTheValueThatItsRuleApplies) {
  // Past the four listed levels the last step goes on: the heal is 4.5 + 0.5 × 6 = 7.5 at level
  // 10, the reduction 1.6 + 0.2 × 9 = 3.4 at level 13.
  const std::tuple<int, int, const char*> cases[] = {
      {5, 17, "2/6"},       // true damage takes whole HP
      {6, 10, "7/6"},       // so does a heal, of 7.5
      {8, 11, "12/4.50"},   // and a delayed hit
      {7, 13, "3.4/7.50"},  // a damage reduction keeps its fraction, as the table writes it
  };
  for (const auto& [id, level, text] : cases) {
    EXPECT_EQ(BattleStateData(Tables()._BattleStateTable.at(id), level).Description(), text) << id;
  }
}

TEST_F(Descriptions, ANotificationNamesWhatItPointsTo) {
  test::InlineScripts scripts;
  scripts.files["hello"] = R"({"ID": 1, "Contents": [{"CID": 101, "Account": 5, "Text": 1, "Frame": "NORMAL"}]})";
  scripts.files["silent"] = R"({"ID": 2, "Contents": [{"CID": 101, "Account": 5, "Frame": "EMPTY"}]})";
  using enum tables::PushNotifType;
  // A plain Notification returns its template unfilled. The braces in Hi {there} belong to the
  // message and must survive the filling, while the post fills its own {0} with the name of
  // account 6. A message without a text and an unknown item both give an empty string, and the
  // item also logs an error.
  const std::tuple<tables::PushNotifType, int, int, const char*> cases[] = {
      {Notification, 2, 0, "New {0}"},   {Message, 1, 1, "Mo: Hi {there}"}, {Message, 1, 2, ""},
      {Post, 1, 1, "Mo: Lunch with Bo"}, {Item, 1, 1, "Mo: Cake"},          {Item, 1, 9, ""},
      {Rune, 1, 3, "Mo: by 11"},         {Side, 2, 7, "New Woods"},         {Reward, 2, 1, "New Cake"},
  };
  for (const auto& [type, content, target, text] : cases) {
    EXPECT_EQ(GlobalDefine::GetPushnotificationText({{}, content, type, target, 5}), text);
  }
  ExpectError("Can't get item when get push notif");
}

}  // namespace
}  // namespace core

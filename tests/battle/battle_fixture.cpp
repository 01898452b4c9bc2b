/*
 * Sets up a fresh record, hero and set of table rows for each battle test, and gives the tests
 * short ways to build skills, cards, states and enemies. The builders claim prepared rows by id
 * and fill them in; Start then wires a new battle to recording callbacks and deals the deck. Time
 * moves only through Step, on which Ticks, Resolve, Play and EnemyPlays rest, and which gathers
 * the battle's events in `shown` for the checks. Rows and equipment therefore belong before Start,
 * and playing after it.
 */
#include "battle/battle_fixture.h"

#include "engine/clock.h"

namespace battle {
namespace {

constexpr int kLastId = 299;

// The same value at levels 1 to 5, so a test need not care about the level of a card.
tables::PowerByLevel Flat(float value) { return {{1, value}, {2, value}, {3, value}, {4, value}, {5, value}}; }

core::GameData& InstallRecord() {
  core::Player().gameData = std::make_unique<core::GameData>();
  return core::Record();
}

void AddText(tables::Table<tables::ContentData>& table, int id, const QString& text) {
  table[id].textDic[tables::SystemLanguage::English] = text;
}

}  // namespace

// The record is replaced first, because `record` and `hero` are references into it. References
// kept from an earlier record end here.
BattleTest::BattleTest() : record(InstallRecord()), hero(record.playerCharacter) {
  hero.characterType = Side::Player;
  hero.Level = 1;
  hero.MaxHp = 100;

  // All rows exist from the start, so that none moves while a card or a state points at it.
  std::vector<int> ids{25, 3001, 4001, 4002, 4003, 9001, 9002};
  for (int id = lastId_ + 1; id <= kLastId; ++id) ids.push_back(id);
  for (int id : ids) {
    auto& card = rows._PlayerActionCardTable[id];
    // Card and skill share one id in all the tables, so a builder that claims an id has the
    // matching rows everywhere.
    card.Id = card.SkillID = id;
    card.Type = tables::RuneType::Skill;
    rows._EnemyActionCardTable[id] = card;
    rows._PlayerSkillTable[id].Id = rows._EnemySkillTable[id].Id = rows._RuneSupportTable[id].Id = id;
    rows._BattleStateTable[id].Id = rows._EnemyActionTable[id].Id = rows._EnemyDataTable[id].Id = id;
    rows._PlayerSkillTable[id].Target = Side::Player;
  }
  rows._PlayerSkillTable.at(9001).ConsumeType = tables::ConsumeType::Consumable;

  for (auto [id, text] :
       {std::pair{109, "blocked"}, {110, "dodged"}, {111, "taunted"}, {190, "+{0}"}, {282, "immune"}}) {
    AddText(rows._UIContentTable, id, text);
  }
  for (int id : {101, 102, 201, 401, 501, 502, 503, 601, 801}) {
    // The text is its own id, which lets a test read from the queue which row was cast.
    AddText(rows._BattleCommentContentTable, id, QString::number(id));
  }
  for (int id = 40001; id <= 40599; ++id) AddText(rows._AccountContentTable, id, "viewer");
}

// Ids are handed out once and shared by all the builders, so two of them never fill the same row.
// When they run out the test fails here, and `kLastId` has to grow.
int BattleTest::NextId() {
  EXPECT_LT(lastId_, kLastId);
  return ++lastId_;
}

// Returns the row itself and not a copy, so a test can go on changing it before the skill is
// played.
tables::SkillTableData& BattleTest::Skill(ActionType type, float power, Side target, int cost) {
  auto& row = rows._PlayerSkillTable.at(NextId());
  row.Type = type;
  row.SkillPower = Flat(power);
  row.Target = target;
  row.Cost = cost;
  return row;
}

tables::SkillTableData& BattleTest::EnemySkill(ActionType type, float power, Side target) {
  const auto& row = Skill(type, power, target);
  // Filled in as a player's skill first, then copied under the same id. The result refers to the
  // enemy's copy, and later changes to it do not reach the player's row.
  return rows._EnemySkillTable.at(row.Id) = row;
}

core::CardPtr BattleTest::Support(tables::SupportType type, float power, std::vector<int> states) {
  auto& row = rows._RuneSupportTable.at(NextId());
  row.Type = type;
  row.SkillPower = Flat(power);
  row.BattleState = std::move(states);
  // Has to come before Card, which builds the card from this row.
  rows._PlayerActionCardTable.at(row.Id).Type = tables::RuneType::Support;
  return Card(row.Id);
}

tables::BattleStateTableData& BattleTest::StateRow(State type, float effect, Expiry expiry, int length) {
  auto& row = rows._BattleStateTable.at(NextId());
  row.EffectType = type;
  row.Effect = Flat(effect);
  row.StateConsumeType = expiry;
  row.ExistType = tables::BattleStateExistType::Stackable;
  // One length serves both ways of expiring, so a test names it once whether the state runs by
  // time or by use.
  row.TickTime = row.CastTimes = length;
  row.Target = Side::Enemy;
  return row;
}

int BattleTest::ActionRow(std::vector<int> cards, tables::EnemyActionCondition condition, int value, bool isSingle) {
  auto& row = rows._EnemyActionTable.at(NextId());
  row.ActionList = std::move(cards);
  row.Condition = condition;
  row.ConditionValue = value;
  row.IsSingle = isSingle;
  return row.Id;
}

EnemyPtr BattleTest::MakeEnemy(std::vector<int> actionRows, int ticks) {
  auto& row = rows._EnemyDataTable.at(NextId());
  row.Hp = 100;
  row.ActionList = std::move(actionRows);
  row.BattleTicks = ticks;
  return std::make_shared<Enemy>(row.Id, 0);
}

core::CardPtr BattleTest::Card(int id) {
  return std::make_shared<core::ActionCard>(tables::Tables()._PlayerActionCardTable.at(id), 1, Side::Player);
}

void BattleTest::Wear(tables::EquipmentAbility ability, const QString& parameter) {
  rows._EquipmentTable[1].EquipmentAbility = ability;
  rows._EquipmentTable[1].AbilityParam = parameter;
  // One row and one slot: a second call replaces the first piece instead of adding to it.
  hero.EquipmentDic[tables::EquipmentType::Lens] = std::make_shared<core::PlayerEquipment>(1);
}

void BattleTest::Start(Enemies enemies, const std::vector<int>& deck) {
  // A new battle has none of the callbacks, so they are set again below, before Init can need
  // them. `moods`, `endings` and `donationRolls` are not cleared and go on counting over several
  // starts.
  battle = {};
  shown.clear();
  sensationGained = coins = 0;
  hero.ResetParam(true);
  // Filled up to the final maximum, after the reset. A test that wants a wounded hero sets the
  // health after Start.
  hero.HP = hero.FinalMAXHP();
  battle.ChangeAudienceStateCallback = [this](const auto& mood) { moods.push_back(mood.state); };
  battle.CheckAudienceStateCallback = [](const auto&) {};
  battle.TranslateSensation = [this](int point, const auto&) { sensationGained += point; };
  battle.GetCurrentSensation = [this] { return sensation; };
  battle.CheckDonate = [this](const auto&) { ++donationRolls; };
  battle.AddCoin = [this](int amount) { coins += amount; };
  battle.EndBattle = [this](bool isWin, const Cards&) { endings.push_back(isWin); };

  // The first cards become the hand and the rest the extra deck. A deck no larger than a hand
  // leaves the extra deck empty.
  const auto split = deck.begin() + std::min<int>(deck.size(), BattleManager::kHandSize);
  Cards hand;
  std::transform(deck.begin(), split, std::back_inserter(hand), Card);
  battle.Init(hero, std::move(enemies), record, hand, 0, false);
  battle.ApplyExtraDeck({split, deck.end()});
}

void BattleTest::Start(int waitingEnemies) {
  Enemies enemies;
  for (int i = 0; i < waitingEnemies; ++i) enemies.push_back(MakeEnemy());
  Start(enemies);
}

void BattleTest::Step(float seconds) {
  // The clock goes first, so the update already sees the new time.
  engine::AdvanceClock(seconds);
  battle.BattleUpdate();
  // Kept aside before the queue is emptied, so a test can look at the events of many steps
  // together.
  shown.insert(shown.end(), battle.updateQueue.begin(), battle.updateQueue.end());
  battle.updateQueue.clear();
}

void BattleTest::Ticks(int count) {
  for (int i = 0; i < count; ++i) Step(0.15f);
}

void BattleTest::Resolve() {
  // The number is read once: skills queued by the ones being resolved get no update of their own
  // here. Steps of zero seconds keep timers from moving on.
  for (auto left = battle.skillQueue.size(); left > 0; --left) Step(0);
}

void BattleTest::Play(const tables::SkillTableData& skill, Cards supports) {
  // Overwrites whatever lies in the first place of the hand, so the deck given to Start does not
  // matter for this card.
  battle.currentActionCard[0] = Card(skill.Id);
  battle.currentActionCard[0]->SupportList = std::move(supports);
  battle.UseCard(0);
  Resolve();
}

void BattleTest::EnemyPlays(int index, const tables::SkillTableData& skill) {
  // Goes straight into the queue, past the enemy's own choice of action. A skill not aimed at the
  // player lands on the enemy that uses it.
  battle.skillQueue.push_back({&Foe(index), {skill.Target == Side::Player ? &hero : &Foe(index)}, &skill});
  Resolve();
}

std::vector<UpdateQueueData> BattleTest::Shown(UpdateType type) const {
  auto events = shown;
  std::erase_if(events, [type](const auto& event) { return event.Type != type; });
  return events;
}

QStringList BattleTest::Messages() const {
  QStringList texts;
  for (const auto& event : Shown(UpdateType::BattleMessage)) {
    // A number is shown with its sign turned, so 12 reads "-12". Zero means that the event carries
    // text instead.
    texts << (event.FloatParam != 0 ? QString::number(-event.FloatParam) : event.StringParam);
  }
  return texts;
}

std::vector<int> BattleTest::Ids(const Cards& cards) {
  std::vector<int> ids;
  for (const auto& card : cards) ids.push_back(card->ID);
  return ids;
}

}  // namespace battle

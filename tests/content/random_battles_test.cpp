// Random decks against every enemy of the game, with the audience watching.
#include <QStringList>
#include <vector>

#include "battle/audience_manager.h"
#include "battle/battle_manager.h"
#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "support/engine_test.h"
#include "tables/table_manager.h"

namespace {

using battle::BattleManager;
using engine::RandomInt;
using tables::Tables;

constexpr int kStarterAttack = 1;
// Runes from this id on are left out of the random decks.
constexpr int kFirstSpecialCard = 9001;
constexpr int kDecksPerEnemy = 20;
constexpr float kFrameSeconds = 0.05f;
// 72000 frames of 0.05 seconds make 3600 seconds of the game's clock.
constexpr int kFramesInAnHour = 72000;

core::CardPtr RandomRune(tables::RuneType type) {
  std::vector<const tables::ActionCardTableData*> rows;
  for (const auto& [id, row] : Tables()._PlayerActionCardTable) {
    if (row.Type == type && id < kFirstSpecialCard) rows.push_back(&row);
  }
  // RandomInt leaves out its upper bound, so the size can be passed as it is. In the same way the
  // level below runs from 1 to 7.
  const auto& row = *rows.at(RandomInt(0, static_cast<int>(rows.size())));
  return std::make_shared<core::ActionCard>(row, RandomInt(1, 8), tables::CharacterType::Player);
}

// The reference points into the game data made here, so it holds only until the next call replaces
// that data.
core::Character& NewHeroWithRandomDeck() {
  // Fresh data for each fight, so that nothing from the last one changes the next. The record is
  // fetched afterwards because the old one is gone.
  core::Player().gameData = std::make_unique<core::GameData>();
  auto& record = core::Record();
  for (int type = 1; type <= 8; ++type) record.SubscriberTypeDic[tables::SubscriberType{type}] = RandomInt(0, 500);

  auto& hero = record.playerCharacter;
  hero.InitNewCharacter();
  for (int* attribute : {&hero.ATK, &hero.DEF, &hero.INT, &hero.LUK, &hero.CHR, &hero.HUM}) {
    *attribute += RandomInt(0, 15);
  }
  hero.HP = hero.MaxHp = RandomInt(60, 300);
  // A deck that cannot hurt anybody could hold out for ever.
  hero.CardList = {std::make_shared<core::ActionCard>(Tables()._PlayerActionCardTable.at(kStarterAttack), 3,
                                                      tables::CharacterType::Player)};
  // One to six more runes, each with up to two supports.
  for (int cards = RandomInt(1, 7); cards > 0; --cards) {
    auto rune = RandomRune(tables::RuneType::Skill);
    for (int supports = RandomInt(0, 3); supports > 0; --supports) {
      rune->AddSupport(RandomRune(tables::RuneType::Support));
    }
    hero.CardList.push_back(rune);
  }
  return hero;
}

// Plays the battle out and returns everything that its screen and overlay were told.
QStringList Fight(int enemyID, int seed) {
  // Seeded before the first draw, so that the deck, the enemies and the fight itself all follow
  // from the seed.
  engine::SeedRandom(seed);
  core::Character& hero = NewHeroWithRandomDeck();
  battle::Enemies enemies;
  for (int count = RandomInt(1, 5); count > 0; --count) {
    enemies.push_back(std::make_shared<battle::Enemy>(enemyID, RandomInt(0, 10)));
  }
  // Declared before the fight, so it is destroyed after it.
  battle::AudienceManager audience;
  BattleManager fight;
  bool isOver = false;
  audience.Init();
  // The audience and EndBattle are attached before Init, so that they are in place when the battle
  // begins.
  audience.Watch(fight);
  fight.EndBattle = [&](bool, const battle::Cards&) { isOver = true; };
  fight.Init(hero, enemies, core::Record(), {}, RandomInt(0, 5), false);

  QStringList story;
  // The highest maximum seen so far. The maximum can fall during a fight, so HP is held against
  // this and not against the current one.
  float mostHp = hero.FinalMAXHP();
  int slot = 0;
  for (int frame = 0; frame < kFramesInAnHour && !isOver; ++frame) {
    engine::AdvanceClock(kFrameSeconds);
    audience.AudienceUpdate();
    fight.BattleUpdate();
    // The player saves up for a card picked at random, and picks again when even full mana cannot pay for it.
    if (fight.CardUsable(slot) && fight.isManaEnough(slot) && fight.skillQueue.empty()) {
      // Only with an empty queue, so the hero never lines up a second card.
      fight.UseCard(slot);
      slot = RandomInt(0, BattleManager::kHandSize);
    } else if (hero.Mana >= BattleManager::kFullMana) {
      slot = RandomInt(0, BattleManager::kHandSize);
    }

    // What was shown is kept with its frame, so two runs of a seed only match if everything
    // happened at the same moment.
    for (const auto& event : fight.updateQueue) {
      story << QString("%1 %2 %3").arg(frame).arg(event.FloatParam).arg(event.StringParam);
    }
    // Emptied every frame, as the screen would do, so that no event enters the story twice.
    fight.updateQueue.clear();
    for (const auto& comment : audience.commentQueue) story << comment.name + comment.comment;
    audience.commentQueue.clear();

    mostHp = std::max(mostHp, hero.FinalMAXHP());
    const bool isSound = hero.HP >= 0 && hero.HP <= mostHp && hero.Mana >= 0 && audience.sensationalPoint >= 0 &&
                         audience.sensationalPoint <= 100 && std::ranges::all_of(enemies, [](const auto& enemy) {
                           // An enemy that is still alive must not be marked as playing dead.
                           return enemy->HP >= 0 && (enemy->IsDead() || !enemy->IsPlayDead);
                         });
    if (!isSound) {
      ADD_FAILURE() << "frame " << frame << ": HP " << hero.HP << ", mana " << hero.Mana << ", sensation "
                    << audience.sensationalPoint;
      // Stops at the first bad frame, which would otherwise be reported again on every frame after
      // it.
      return story;
    }
  }
  // Fails when the hour runs out with both sides still standing.
  EXPECT_TRUE(isOver);
  return story;
}

using RandomBattlesTest = test::EngineTest;

TEST_F(RandomBattlesTest, EveryEnemyCanBeFoughtToAnEndThatTheSeedDecides) {
  Tables().InitBundleCSV();
  // An empty table would pass the loop below without a single fight.
  ASSERT_FALSE(Tables()._EnemyDataTable.empty());
  int seed = 0;
  for (const auto& [id, row] : Tables()._EnemyDataTable) {
    for (int deck = 0; deck < kDecksPerEnemy; ++deck) {
      // The seed runs on from enemy to enemy: with twenty decks each, the second enemy begins at
      // 21.
      SCOPED_TRACE(testing::Message() << "enemy " << id << ", seed " << ++seed);
      const QStringList story = Fight(id, seed);
      // One deck per enemy is fought twice, which is enough to show that the seed decides the
      // fight without doubling the time.
      if (deck == 0) {
        // A plain comparison, so that a failure does not print both long stories.
        EXPECT_TRUE(story == Fight(id, seed));
      }
    }
  }
}

}  // namespace

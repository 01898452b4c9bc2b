// The enumerations that table cells spell. Cells hold their names and saves their numbers, so both are fixed.
#pragma once

#include <QObject>

namespace tables {
// Gives the namespace a meta-object, in which each Q_ENUM_NS below enters one enumeration.
// CsvLine::Parse asks QMetaEnum for the type's name, so reading a column into an enumeration
// without that line would not compile. A column read into a vector spells several members split by
// semicolons: "Rabbit;Cupid" gives two entries.
Q_NAMESPACE

// The device's language codes. Texts exist in the first three; `ChineseTraditional` is read as `Chinese`.
enum class SystemLanguage { Chinese = 6, English = 10, ChineseSimplified = 40, ChineseTraditional = 41 };
// ContentData::Text folds ChineseTraditional into Chinese, so 41 gives the text stored under 6. A
// number outside these four falls back to English.
Q_ENUM_NS(SystemLanguage)

enum class RuneType { None, Skill, Support };
Q_ENUM_NS(RuneType)

// A card's colour.
enum class RuneSkillType { None, Yellow, Blue, Purple, Orange };
Q_ENUM_NS(RuneSkillType)

// What a skill does when the battle resolves it.
enum class ActionType {
  None,
  Attack,
  DoubleAttack,
  MultiAttack,
  Defence,
  Dodge,
  Heal,
  Taunt,
  SayHi,
  Buff,
  // Buff is 9, and the explicit 11 leaves 10 free. Later members count on from here, so NotUse is
  // 12 and HyperDrain 36. Without the "= 11" they would all move down by one and saved numbers
  // would change their meaning.
  Lightning = 11,
  NotUse,
  Slaughter,
  Idle,
  Accelerate,
  FixDamage,
  TrueDamage,
  DonateAttack,
  DonateHeal,
  Advertisement,
  APRecovery,
  ShieldAttack,
  ShieldBreak,
  DisarmShield,
  AntiDonateAOE,
  SensationalAttack,
  Confusion,
  DrainWhenDie,
  GetSubscriber,
  LuckyStrike,
  MultipleLuckyStrike,
  Firecracker,
  Flee,
  WeakDrain,
  Drain,
  // A new action belongs after this one, as 37; placed between two others it would renumber those
  // behind it.
  HyperDrain
};
Q_ENUM_NS(ActionType)

// A played card goes back under the pile, is gone for the battle, or is lost for good.
enum class ConsumeType { Normal, Consumable, Destroy };
Q_ENUM_NS(ConsumeType)

enum class SubscriberType { Total, Anti, Tech, Enterain, Knowledge, Fan, Donater, Foodie, Normal };
// Zero is Total here, not a None, so a value-initialised field means Total. Cells must write
// Enterain as it stands, although ItemTableData has EntertainSubscriberExtend.
Q_ENUM_NS(SubscriberType)

enum class CharacterType { None, Player, Enemy, AllEnemy };
Q_ENUM_NS(CharacterType)

// How an enemy picks a target on its own side.
enum class EnemyTargetCondition { Default, RandomWithSelf, RandomWithoutSelf, LowestHp };
Q_ENUM_NS(EnemyTargetCondition)

enum class SupportType { None, AttackUp, DefenceUp, Buff, Double, GetAppAfterKill, SensationUp, Lightning };
Q_ENUM_NS(SupportType)

enum class ExtraAction { None, CostMoney };
Q_ENUM_NS(ExtraAction)

// A state runs out by ticks, by actions, or by both.
enum class BattleStateConsumeType { None, Tick, Times, Hybrid };
Q_ENUM_NS(BattleStateConsumeType)

enum class BattleStateEffectType {
  None,
  Damage,
  Dodge,
  AttackBuff,
  DefenceBuff,
  Threaten,
  Frozen,
  Burning,
  Humid,
  Slow,
  HealOverTerm,
  SensationBuff,
  Accelerate,
  ReduceDamage,
  RustyShield,
  Reflect,
  AddSensationOnHit,
  DamageWhenEnding,
  Taunt,
  KillGetAp,
  // Names shared with other enumerations do not share numbers: Lightning is 20 here, 11 in
  // ActionType and 7 in SupportType. Convert by name, not by a cast.
  Lightning,
  INTBuff,
  LUKBuff,
  CHRBuff,
  HUMBuff,
  MAXHPBuff,
  TrueDamage,
  Nian,
  ExtraConsume,
  Fragile,
  LuckyHand,
  ReducePercetageDamage,
  Chaos,
  Blurry,
  Perseverance
};
Q_ENUM_NS(BattleStateEffectType)

enum class BattleStateExistType { None, Stackable, Unique };
Q_ENUM_NS(BattleStateExistType)

enum class BattleType { NORMAL, ELITE, BOSS };
Q_ENUM_NS(BattleType)

enum class EnemyRace {
  None,
  Rabbit_Normal,
  Rabbit_Archer,
  Rabbit_Warrior,
  Rabbit_Wizard,
  Cupid_Normal,
  Cupid_Speed,
  Cupid_Bulky,
  Cupid_Tank,
  Seal_Normal,
  Seal_AttackUp,
  Seal_DefenceUp,
  Seal_Mermaid,
  Bat_Normal,
  Bat_AttackUp,
  Bat_DefenceUp,
  Bat_Variant,
  Nian,
  // The races without a variant come after the variants, which stand in fours in the same order:
  // Rabbit has 1 to 4 and then 18, Cupid 5 to 8 and then 19. A variant added inside a group would
  // shift all the later ones.
  Rabbit,
  Cupid,
  Seal,
  Bat,
  TreasureChest
};
Q_ENUM_NS(EnemyRace)

enum class EnemyActionCondition {
  Default,
  HpOver,
  HpLower,
  AllyHpLower,
  BattleRound,
  PlayerHpOver,
  PlayerHpLower,
  FirstAttack
};
Q_ENUM_NS(EnemyActionCondition)

enum class BattleRegionType {
  None,
  Forest,
  Starlake,
  Swamp,
  Mountain,
  Labyrinth,
  Desert,
  Emerald,
  WesternDistrict,
  OhfBlvd,
  EasternDistrict,
  CentralTower
};
Q_ENUM_NS(BattleRegionType)

enum class LevelType {
  STORY,
  ROAMING,
  DAILYMISSION,
  WEEKLYMISSION,
  SIDESTORY,
  NEWYEARSTORY,
  EVENTDAILYMISSION,
  DUNGEON,
  PRIDEPARADE,
  PANDEMIC
};
// There is no None, so a value-initialised level type cannot be told from STORY.
Q_ENUM_NS(LevelType)

enum class EncounterEffectType {
  NONE,
  MONEY,
  BATTLE,
  HEALTH,
  CHECKITEM,
  BUFF,
  POPULARITY,
  VIEW,
  ITEM,
  PATH,
  SUBSCRIPTION,
  END,
  EVENT,
  BATTLECOMMENT,
  CHECKMONEY,
  EQUIPMENT,
  EXTRADECK
};
Q_ENUM_NS(EncounterEffectType)

// Both the kind of event that a trigger listens to and the kind of content that it opens.
enum class TriggerType {
  NONE,
  POST,
  BATTLECLOSE,
  PUSHNOTIFICATION,
  MESSAGE,
  MESSAGEOPTION,
  BATTLEEVENT,
  BATTLEEVENTOPTION,
  STORY,
  SPECIAL,
  BATTLEOPEN,
  QUEST,
  COMMODITYOPEN,
  COMMODITYHOT,
  COMMODITYCLOSE
};
Q_ENUM_NS(TriggerType)

enum class NewsfeedType { POST, NEWS, FAN, REPLY };
Q_ENUM_NS(NewsfeedType)

enum class PushNotifType { None, Notification, Message, Post, Item, Rune, Battle, Reward, Equipment, Side };
Q_ENUM_NS(PushNotifType)

enum class StoryType { NONE, BAR, OPTION, PURETEXT };
Q_ENUM_NS(StoryType)

enum class PhotoRarity { Normal, Hot, Highlight };
Q_ENUM_NS(PhotoRarity)

enum class AccountType { None, Personal, FanPage };
Q_ENUM_NS(AccountType)

enum class ItemFunctionType { None, Quest, Stage, Hashtag, Gacha, ResetAttribute, NormalGacha };
// ItemTableData loads this with Read, which refuses an absent cell, so an item without a function
// has to spell None.
Q_ENUM_NS(ItemFunctionType)

// The slot. A member's name is also the picture of the empty slot.
enum class EquipmentType { None, Weapon, Armor, Accessory, Phone, Lens, PhoneAccessory };
Q_ENUM_NS(EquipmentType)

enum class EquipmentAbility {
  None,
  MonsterHPInfo,
  BulletComment,
  BattleCommentIconSkin,
  SkillLevelPlusOne,
  SkillLevelPlusTwo,
  SwitchPhone
};
Q_ENUM_NS(EquipmentAbility)

enum class CommodityType { None, Item, Equipment, Skill };
Q_ENUM_NS(CommodityType)

enum class CommentIconType { None, Heart, Gift, Emoji, Flower, Heart_Rainbow };
Q_ENUM_NS(CommentIconType)

enum class NormalGachaType { None, Item, Equipment, Skill };
// The same names and numbers as CommodityType, yet a type of its own: passing one for the other
// takes a cast.
Q_ENUM_NS(NormalGachaType)

enum class EventRewardType { None, NewYear, RabbitHunting, Dungeon, SealEvent, TreasureHunt };
Q_ENUM_NS(EventRewardType)

enum class DailyQuestType {
  None,
  DailyStageClear,
  WeeklyStageClear,
  StageClearAll,
  EnhanceEquipSuccess,
  EnhanceWithEquip,
  EnhanceWithOre,
  CoinCost,
  CoinEarn,
  LearnNewSkill,
  SkillUpgrade,
  // The colours follow the order of RuneSkillType, 11 to 13 for Yellow to Purple. Orange has no
  // member.
  YellowSkillUpgrade,
  BlueSkillUpgrade,
  PurpleSkillUpgrade,
  ShareStory,
  GatherEquipment,
  CostItem,
  DefeatEnemyByType,
  // CostItem is 16 and DefeatEnemyByType 17; the explicit 19 leaves 18 unused.
  DefeatSpecyficEnemy = 19
};
Q_ENUM_NS(DailyQuestType)

enum class DailyQuestOtherTargetType { None };
Q_ENUM_NS(DailyQuestOtherTargetType)

enum class DailyQuestEnemyType {
  None,
  // Here the races come before their variants, the reverse of EnemyRace. Rabbit is 1 and
  // Rabbit_Normal 6, against 18 and 1 there, so the two must be matched member by member.
  Rabbit,
  Cupid,
  Seal,
  Nian,
  Bat,
  Rabbit_Normal,
  Rabbit_Archer,
  Rabbit_Warrior,
  Rabbit_Wizard,
  Cupid_Normal,
  Cupid_Speed,
  Cupid_Bulky,
  Cupid_Tank,
  Seal_Normal,
  Seal_AttackUp,
  Seal_DefenceUp,
  Seal_Mermaid,
  Bat_Normal,
  Bat_AttackUp,
  Bat_DefenceUp,
  Bat_Variant
};
Q_ENUM_NS(DailyQuestEnemyType)

enum class DailyQuestConditionType { None, PlayerLevelOver, PlayerLevelUnder };
Q_ENUM_NS(DailyQuestConditionType)

enum class DailyQuestRewardType { None, Coin, Item, Equipment };
// Item is 2 here, because Coin comes first, but 1 in CommodityType and NormalGachaType.
Q_ENUM_NS(DailyQuestRewardType)

}  // namespace tables

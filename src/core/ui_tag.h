// The names of the game's pages. A tag's name is also the name of its template under "UIComponent/".
#pragma once

#include <QObject>

namespace core {

// A namespace can carry its enumerations' names from one header only, so the tags have their own.
namespace pages {
Q_NAMESPACE

enum class UITAG {
  None = 0,
  Menu = 1,
  BattleUI = 2,
  Message = 3,
  Newsfeed = 4,
  Newbie = 5,
  StageSelect = 6,
  TextPopUp = 7,
  Ending = 8,
  CardDeck = 9,
  HeroInfo = 10,
  BattleEvent = 11,
  LiveStreaming = 12,
  Analytics = 13,
  HomePage = 14,
  BattleResult = 15,
  PushNotification = 16,
  MessageList = 17,
  Setting = 18,
  HashtagSelect = 19,
  ItemBag = 20,
  Shop = 21,
  StoryContent = 22,
  NewsContent = 23,
  NotificationPage = 24,
  AccountBlock = 25,
  FunctionBlock = 26,
  Newbie_Audience = 27,
  Newbie_Item = 28,
  Newbie_Map = 29,
  Newbie_Rune = 30,
  Newbie_Rune_Support = 31,
  Newbie_SkillQueue = 32,
  BattlePause = 33,
  Newbie_FirstTouch = 34,
  Rune_Upgrade = 35,
  Newbie_FirstBattle = 36,
  Newbie_BattleEnd = 37,
  LoginPageFake = 38,
  Demo = 39,
  DownloadHint = 40,
  StoryContinueEP_2 = 41,
  StoryContinueEP_3 = 42,
  StoryContinueEP_4 = 43,
  StoryBlockEP = 44,
  StoryContinueEP_1 = 45,
  StorePage = 46,
  SkillGacha = 47,
  Newbie_WeeklyMission = 48,
  Newbie_Rating = 50,
  GameInfo = 51,
  StoryContinueEP_5 = 52,
  StoryBlockEP_5 = 53,
  Blacksmith = 54,
  LevelReward = 56,
  RewardPopUp = 57,
  AudienceProfile = 58,
  SkillGachaList = 59,
  ShareStory = 60,
  Hint_BlackSmith = 61,
  Hint_SkillLevelUp = 62,
  Hint_Equipment = 63,
  EventReward = 65,
  NormalGachaList = 66,
  StoryContinueEP_6 = 67,
  DownloadHint_Selectable = 68,
  Hint_Nian = 69,
  Hint_RabbitEvent = 70,
  StoryContinueEP_7 = 71,
  DailyQuest = 72,
  ItemInfoPopUp = 73,
  DungeonEvent = 74,
  Hint_DungeonEvent = 75,
  BookPromotePopUp = 76,
  Hint_SealEvent = 77,
  Hint_TreasureHunt = 78,
};
Q_ENUM_NS(UITAG)

}  // namespace pages

using pages::UITAG;

}  // namespace core

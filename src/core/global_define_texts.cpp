// The descriptions of runes, battle states and notifications: table texts with their numbers and names filled in.
#include <cmath>

#include "core/global_define.h"
#include "core/record/character.h"
#include "core/record/message_data.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/numbers.h"

namespace core {
namespace {

using engine::Format;
using tables::Tables;
using Effect = tables::BattleStateEffectType;

constexpr QStringView kTwoDecimals = u"#0.00";

// How a description writes the values that grow with a card's level.
struct Wording {
  int level = 1;
  int extraLevel = 0;  // Unless 0, a value is followed by what that many more levels add.
  // Reaches the durations of buffs alone; a taunt's seconds keep the default style.
  QStringView durationStyle = {};

  // `valueAt` gives the value at a level. At level 2 with an extraLevel of 3 it is asked for
  // levels 2 and 5. `style` has no effect then, since CalcLevelupString formats both numbers
  // itself.
  QString Value(auto valueAt, QStringView style = {}) const {
    if (extraLevel == 0) return engine::FormatNumber(valueAt(level), style);
    return GlobalDefine::CalcLevelupString(valueAt(level), valueAt(level + extraLevel));
  }
};

float Seconds(auto ticks) { return static_cast<float>(ticks) * GlobalDefine::SecondPerTick; }

// The states whose value the battle takes in whole points: as HP, mana, hype, ticks or uses.
bool CountsWholePoints(Effect type) {
  // StateValues and StateFigure cut the values of these types to whole numbers. An effect type not
  // listed here is written with the decimals of its row.
  switch (type) {
    case Effect::Damage:
    case Effect::Burning:
    case Effect::DamageWhenEnding:
    case Effect::TrueDamage:
    case Effect::HealOverTerm:
    case Effect::SensationBuff:
    case Effect::AddSensationOnHit:
    case Effect::KillGetAp:
    case Effect::ExtraConsume:
    case Effect::Dodge:
    case Effect::Threaten:
    case Effect::Humid:
    case Effect::Chaos:
    case Effect::Blurry:
    case Effect::Perseverance: return true;
    default: return false;
  }
}

// The decimals that a state's row writes, two at most: a per-level step extrapolated in floats leaves a tail that the
// row never wrote.
int WrittenDecimals(const tables::BattleStateTableData& row) {
  std::vector<float> written{row.ATKMutiplier, row.DEFMutiplier, row.INTMutiplier,
                             row.LUKMutiplier, row.CHRMutiplier, row.HUMMutiplier};
  for (const auto& [level, value] : row.Effect) written.push_back(value);
  int decimals = 0;
  for (float value : written) {
    // `decimals` carries over from value to value and only grows, so the result is the largest
    // need in the row: 3, 0.5 and 1.25 take it to 0, 1 and 2. The tolerance lets 0.1, which a
    // float holds inexactly, pass as one decimal.
    while (decimals < 2 &&
           std::abs(value * std::pow(10.0, decimals) - std::round(value * std::pow(10.0, decimals))) > 1e-4)
      ++decimals;
  }
  return decimals;
}

QStringView WrittenPicture(const tables::BattleStateTableData& row) {
  static constexpr QStringView kPictures[] = {u"0", u"0.#", engine::kAtMostHundredths};
  // WrittenDecimals stops at 2, which keeps the index inside the three patterns.
  return kPictures[WrittenDecimals(row)];
}

// A state's value as the battle applies it.
engine::FormatValue StateFigure(const tables::BattleStateTableData& row, float value) {
  // A damage state worth 7.9 is written as 7, whatever decimals its row has.
  if (CountsWholePoints(row.EffectType)) return engine::Truncate(value);
  return engine::FormatNumber(value, WrittenPicture(row));
}

// Each state of a taunt or buff gives its strength, then how long or how often it acts.
std::vector<engine::FormatValue> StateValues(const tables::SkillTableData& skill, const Wording& wording) {
  // The values fill the places of the text in the order they are added. Each state found gives its
  // strength, then a use count, a duration or nothing, so adding or moving a value here shifts all
  // the places after it.
  const bool isBuff = skill.Type == tables::ActionType::Buff;
  std::vector<engine::FormatValue> values;
  for (int id : skill.BattleState) {
    const auto* row = Tables()._BattleStateTable.find(id);
    if (!row) {
      engine::LogError(Format("SkillTable ID: {0}, buff ID = {1}not exist!", skill.Id, id));
      continue;
    }
    const BattleStateData state(*row, wording.level);
    const bool whole = CountsWholePoints(row->EffectType);
    const auto strength = [&](int level) {
      // The sign is dropped: a state worth -20 is written as 20. Whole types are cut before the
      // gain is worked out, so it is the difference of the numbers shown: 10.6 and 12.2 give 10
      // and +2, not +1.6.
      const float value = std::abs(state.GetEffectValue(level));
      return whole ? static_cast<float>(engine::Truncate(value)) : value;
    };
    values.emplace_back(wording.Value(strength, WrittenPicture(*row)));

    const Effect type = row->EffectType;
    const QStringView style = isBuff ? wording.durationStyle : QStringView();
    // A state that ends neither by ticks nor by uses gives its strength alone.
    if (!state.ExpiresByTicks()) {
      if (state.ExpiresByUses()) values.emplace_back(row->CastTimes);
    } else if (isBuff && (type == Effect::Dodge || type == Effect::Threaten || type == Effect::Humid)) {
      // For these three buffs the effect value is added to the row's ticks: a value of 10 and a
      // TickTime of 30 make 40 ticks, or 6 seconds. This sum can change with the level and so goes
      // through Value, unlike the plain TickTime below.
      const auto duration = [&](int level) {
        return Seconds(state.GetEffectValue(level) + static_cast<float>(row->TickTime));
      };
      values.emplace_back(wording.Value(duration, style));
    } else {
      values.emplace_back(engine::FormatNumber(Seconds(row->TickTime), style));
    }
  }
  return values;
}

QString DescribeSkill(const tables::SkillTableData& skill, const Wording& wording) {
  using tables::ActionType;
  const QString format = Tables().GetPlayerSkillContentText(skill.IntroID);
  if (skill.Type == ActionType::Taunt || skill.Type == ActionType::Buff) {
    const auto values = StateValues(skill, wording);
    return values.empty() ? format : engine::FormatList(format, values);
  }
  if (skill.Type == ActionType::SayHi) {
    // The flat SensationPoint is part of the value at both levels, so it cancels out of the gain.
    const auto sensation = [&](int level) {
      return skill.GetSkillPower(level) + static_cast<float>(skill.SensationPoint);
    };
    return Format(format, wording.Value(sensation));
  }
  if (skill.SkillPower.empty()) return format;
  QString power = wording.Value([&](int level) { return skill.GetSkillPower(level); });
  // The attribute shares join the power in a single place of the text. A preview of further levels
  // leaves them out, except for an attack.
  if (wording.extraLevel == 0 || skill.Type == ActionType::Attack) power += GlobalDefine::GetAttributeAppendText(skill);
  return Format(format, power);
}

QString DescribeSupport(const tables::RuneSupportTableData& support, const Wording& wording) {
  const QString format = Tables().GetRuneSupportContentText(support.IntroID);
  if (support.SkillPower.empty()) return format;
  return Format(format, wording.Value([&](int level) { return support.GetSkillPower(level); }));
}

QString PreviewChat(const QString& format, int messageID) {
  MessageData preview;
  // The chat is started on a local MessageData, which ends with this call, just to learn its
  // account and first message.
  preview.MessageStart(Tables()._MessageTable.at(messageID).Filename, false);
  if (preview.HistoryMessage.empty()) return {};
  // A photo, a like or a gift has no text of its own.
  const int text = preview.HistoryMessage.front().MessageContent;
  return Format(format, Tables().GetAccountText(preview.AcccountID),
                text != 0 ? Tables().GetMessageContentText(text) : QString());
}

QString PreviewPost(const QString& format, const tables::PostTableData& post) {
  std::vector<engine::FormatValue> tagged;
  // The tagged names fill the post's own text first, and the finished text then takes the second
  // place in the notification. A post that tags nobody skips the first step.
  for (int account : post.TagName) tagged.emplace_back(Tables().GetAccountText(account));
  const QString text = Tables().GetPostText(post.ContentID);
  return Format(format, Tables().GetAccountText(post.AccountID),
                tagged.empty() ? text : engine::FormatList(text, tagged));
}

}  // namespace

// A whole gain is written whole, as the value before it is.
QString GlobalDefine::CalcLevelupString(float oldValue, float newValue) {
  // 10 and 12.5 give 10 followed by (+2.5) in green. A gain of 0 gets a plus as well, while a loss
  // brings its own minus.
  const float gain = newValue - oldValue;
  return Format("{0}<color=#00DB00>({1}{2})</color>", oldValue, gain >= 0 ? "+" : "",
                engine::FormatNumber(gain, engine::kAtMostHundredths));
}

QString GlobalDefine::GetAttributeAppendText(const tables::SkillTableData& data) {
  // INT is scaled as in CalcAtrributeAdittion, so the text shows the share that the formula
  // applies: a weight of 0.5 under a factor of 1.2 reads 60%. The order of this list is the order
  // in the text.
  const std::pair<float, int> weightsAndNames[] = {
      {data.ATKMutiplier, 20},
      {data.DEFMutiplier, 21},
      {data.INTMutiplier != 0 ? data.INTMutiplier * KnowledgeFactor() : 0, 22},
      {data.LUKMutiplier, 23},
      {data.HUMMutiplier, 25},
      {data.CHRMutiplier, 24}};
  QString text;
  for (const auto& [weight, name] : weightsAndNames) {
    if (weight != 0) text += Format("+{0:###}%{1}", weight * 100, Tables().GetLocaliztionText(name));
  }
  return text.isEmpty() ? text : '(' + text + ')';
}

QString GlobalDefine::GetSkillDescription(const ActionCard& cardData, int ExtraLevel) {
  const Wording wording{.level = cardData.Level, .extraLevel = ExtraLevel};
  // Support cards have their row in a different table from the other cards. A card whose row is
  // not found gets an empty description.
  if (cardData.Type() == tables::RuneType::Support) {
    const auto* support = cardData.RuneSupportTableDataCache();
    return support ? DescribeSupport(*support, wording) : QString();
  }
  const auto* skill = cardData.SkillTableDataCache();
  return skill ? DescribeSkill(*skill, wording) : QString();
}

QString GlobalDefine::GetSkillDesBySkillForPlayer(int skillID, int level) {
  return DescribeSkill(Tables()._PlayerSkillTable.at(skillID), {.level = level, .durationStyle = kTwoDecimals});
}

QString GlobalDefine::GetBattleStateDescription(const BattleStateData& stateData, const Character& user) {
  const QString format = Tables().GetBattleStateContentText(stateData.BSTableDataCache->IntroID);
  const float seconds = Seconds(stateData.TickTime);
  const QString lengthened = engine::FormatNumber(stateData.Effect + seconds, kTwoDecimals);
  switch (stateData.EffectType()) {
    case Effect::Threaten:
    case Effect::Frozen:
    case Effect::Humid:
    case Effect::RustyShield:
    case Effect::Reflect:
    // The first place, where most states write their strength, gets an empty string, and the time
    // goes to the second.
    case Effect::Taunt: return Format(format, "", lengthened);
    case Effect::Dodge: return Format(format, lengthened, stateData.CastTimes);
    default: break;
  }
  const engine::FormatValue value = StateFigure(*stateData.BSTableDataCache, user.StateValue(stateData));
  // The second place holds the uses of a state consumed by Times. For the others it holds the
  // seconds, and the uses move to the third.
  if (stateData.StateConsumeType() == tables::BattleStateConsumeType::Times)
    return Format(format, value, stateData.CastTimes);
  return Format(format, value, engine::FormatNumber(seconds, kTwoDecimals), stateData.CastTimes);
}

QString GlobalDefine::GetPushnotificationText(const tables::PushNotificationData& data) {
  const auto& all = Tables();
  const QString format = all.GetPushNotificationContentText(data.ContentID);
  // The sender from AdditionalRef takes the first place and the gift the second. The lambda holds
  // references to locals, so it must not outlive this call.
  const auto giftOf = [&](const QString& gift) { return Format(format, all.GetAccountText(data.AdditionalRef), gift); };
  // The type decides which table ActionRef is a key of, so the same number means a chat in one
  // case and an item in another.
  switch (data.Type) {
    using enum tables::PushNotifType;
    case Notification: return format;
    case Message: return PreviewChat(format, data.ActionRef);
    case Post: return PreviewPost(format, all._PostDataTable.at(data.ActionRef));
    case Item:
      if (const auto* item = all._ItemTable.find(data.ActionRef)) return giftOf(all.GetItemContentText(item->NameID));
      engine::LogError("Can't get item when get push notif");
      return {};
    case Rune:
      // The rune is described as a card of level 1, without a preview of further levels.
      return giftOf(
          GetSkillDescription({all._PlayerActionCardTable.at(data.ActionRef), 1, tables::CharacterType::Player}));
    case Battle:
    case Side: return Format(format, all.GetHashtagContentText(data.ActionRef));
    case Reward: return Format(format, all.GetItemContentText(all._ItemTable.at(data.ActionRef).NameID));
    case Equipment: return giftOf(all.GetEquipmentContentText(all._EquipmentTable.at(data.ActionRef).NameID));
    default: return {};
  }
}

}  // namespace core

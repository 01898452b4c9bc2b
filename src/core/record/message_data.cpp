/*
 * Loads chat scripts and plays them into a thread's history. MessageStart places the thread on the
 * opening line, UpdateMessage walks on from link to link until the player has to answer or the
 * script ends, and GetOptions and SelectOption handle the answer before the walk resumes.
 * CurrentCID and messageJson hold the position, and closing a script clears both. Triggers fired
 * on the way can re-enter the same thread, so pointers into the script must not be used after a
 * firing.
 */
#include "core/record/message_data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"

namespace core {
namespace {

using tables::TriggerType;

constexpr int kNeverUnreadAccount = 30026;

// Anything but an array gives an empty list, and an entry that is not an integer becomes 0.
std::vector<int> ParseIds(const QJsonValue& list) {
  std::vector<int> ids;
  for (const QJsonValue id : list.toArray()) ids.push_back(id.toInt());
  return ids;
}

MessageContentData ParseLine(const QJsonObject& line) {
  return {.Account = line[u"Account"].toInt(),
          .CID = line[u"CID"].toInt(),
          .Text = line[u"Text"].toInt(),
          .Links = ParseIds(line[u"Links"]),
          .Frame = line[u"Frame"].toString(),
          .File = line[u"File"].toString(),
          .Item = line[u"Item"].toInt(),
          .ItemQuantity = line[u"ItemQuantity"].toInt(),
          .Equipment = line[u"Equipment"].toInt(),
          .EquipmentQuantity = line[u"EquipmentQuantity"].toInt(),
          .Skill = line[u"Skill"].toInt(),
          .SkillQuantity = line[u"SkillQuantity"].toInt(),
          .GiftProbability = static_cast<float>(line[u"GiftProbability"].toDouble())};
}

// An unknown frame name is logged and shown as NORMAL, so a bad line does not stop the talk.
MessageFrameType FrameOf(const MessageContentData& line) {
  const auto frame = engine::ParseEnum<MessageFrameType>(line.Frame);
  if (!frame) engine::LogError(QStringLiteral("Unknown frame \"%1\" of chat line %2").arg(line.Frame).arg(line.CID));
  return frame.value_or(MessageFrameType::NORMAL);
}

bool IsPlayers(const MessageContentData& line) { return line.Account == GlobalDefine::PlayerAccountID; }

void LogMissingLine(const QString& file, int cid) {
  engine::LogError("Missing content file:" + file + ", ID:" + QString::number(cid));
}

}  // namespace

std::optional<QByteArray> ScriptSource::LoadScript(const QString& name) {
  return engine::ReadResource("MessageJson/" + name + ".json");
}

// The thread's account comes from the message table, looked up by script id; a script without a
// row gives 0.
int MessageJson::GetAccount() const {
  if (const auto* row = tables::Tables()._MessageTable.find(ID)) return row->AccountID;
  engine::LogInfo(QStringLiteral("Account %1 is not found!").arg(ID));
  return 0;
}

History::History(MessageFrameType frame, int account, int messageContent, QString file, bool getGift, int item,
                 int itemQuantity, int equipment, int equipmentQuantity, int skill, int skillQuantity)
    : AccountID(account),
      isPlayer(account == GlobalDefine::PlayerAccountID),
      MessageContent(messageContent),
      Frame(frame),
      File(std::move(file)),
      CanGetGift(getGift),
      Item(item),
      ItemQuantity(itemQuantity),
      Equipment(equipment),
      EquipmentQuantity(equipmentQuantity),
      Skill(skill),
      SkillQuantity(skillQuantity) {}

std::shared_ptr<MessageJson> MessageData::LoadMessageFromJson(const QString& filename) {
  if (filename.isEmpty()) return nullptr;
  const auto text = ScriptSource::Get().LoadScript(filename);
  if (!text) {
    engine::LogError("File not exist : " + filename);
    return nullptr;
  }
  const QJsonDocument json = QJsonDocument::fromJson(*text);
  if (!json.isObject()) {
    engine::LogError("Not a chat script : " + filename);
    return nullptr;
  }
  auto script = std::make_shared<MessageJson>();
  script->ID = json[u"ID"].toInt();
  // Missing keys become 0 or empty values, so an incomplete line still loads.
  for (const QJsonValue line : json[u"Contents"].toArray()) script->Contents.push_back(ParseLine(line.toObject()));
  script->Accounts = ParseIds(json[u"Accounts"]);
  return script;
}

// The result points into messageJson and lives only as long as that script. Null covers both a
// closed thread and an unknown id.
const MessageContentData* MessageData::FindContentDataByCID(int cid) const {
  if (!messageJson) return nullptr;
  const auto line = std::ranges::find(messageJson->Contents, cid, &MessageContentData::CID);
  return line != messageJson->Contents.end() ? &*line : nullptr;
}

void MessageData::MessageStart(const QString& filename, bool trigger) {
  const auto* reached = FindContentDataByCID(CurrentCID);
  // A script that already stands on its last line is finished before it is replaced, so that its
  // MESSAGE trigger still fires.
  if (trigger && reached && reached->Links.empty()) FinishScript(true);

  CurrentCID = 0;
  CurrentMessageFile = filename;
  messageJson = LoadMessageFromJson(filename);
  if (!messageJson) return;
  AcccountID = messageJson->GetAccount();

  // The opening is the first line whose CID leaves 1 when divided by 100: 1201 qualifies, 1210
  // does not.
  const auto opening =
      std::ranges::find_if(messageJson->Contents, [](const auto& line) { return line.CID % 100 == 1; });
  if (opening != messageJson->Contents.end()) {
    CurrentCID = opening->CID;
    // An EMPTY opening sets the position without adding to the history. This is how a thread can
    // wait for an answer with no line to show, the case that GetUnreadCount reports as 1.
    if (FrameOf(*opening) != MessageFrameType::EMPTY) AppendLine(*opening);
    if (trigger) Player().InvokeTrigger(TriggerType::MESSAGEOPTION, CurrentCID);
  }
  UpdateMessage(trigger);
}

// Any trigger may start another script on this thread, so no line is held across a firing.
bool MessageData::UpdateMessage(bool trigger) {
  size_t steps = 0;
  for (; messageJson; ++steps) {
    const auto* current = FindContentDataByCID(CurrentCID);
    // A line without links ends the script, even when this call has not moved at all.
    if (current && current->Links.empty()) {
      FinishScript(trigger);
      return true;
    }
    // Only the first link is followed here; a real choice among several links goes through
    // GetOptions.
    const auto* next = current ? FindContentDataByCID(current->Links.front()) : nullptr;
    if (!next) {
      LogMissingLine(CurrentMessageFile, current ? current->Links.front() : CurrentCID);
      break;
    }
    // The walk halts where the talk passes from another account to the player. Player lines that
    // follow a player line run on without a question.
    if (IsPlayers(*next) && !IsPlayers(*current)) break;
    // More steps than lines, with no answer between them, can only be a circle.
    if (steps >= messageJson->Contents.size()) {
      engine::LogError(QStringLiteral("Chat script %1 loops at line %2").arg(messageJson->ID).arg(CurrentCID));
      // A looping script is closed without its MESSAGE trigger, as it never reached an end.
      CloseScript();
      break;
    }

    CurrentCID = next->CID;
    // A player line that carries an item stays out of the history. With `trigger` its quantity
    // leaves the bag, so ItemQuantity 3 adds -3; a preview leaves the bag untouched.
    const bool handsOverItem = next->Item != 0 && IsPlayers(*next);
    if (!handsOverItem) AppendLine(*next);
    if (!trigger) continue;
    if (handsOverItem) ItemBagManager::Get().AddItem(next->Item, -next->ItemQuantity);
    Player().InvokeTrigger(TriggerType::MESSAGEOPTION, CurrentCID);
  }
  return steps > 0;
}

// Returns copies, so a choice outlives the script it came from. It is not const because a position
// without a line closes the script; a dead link is only logged and left out.
std::vector<MessageContentData> MessageData::GetOptions() {
  const auto* current = FindContentDataByCID(CurrentCID);
  if (!current) {
    CloseScript();
    return {};
  }
  std::vector<MessageContentData> options;
  for (int link : current->Links) {
    if (const auto* line = FindContentDataByCID(link)) {
      options.push_back(*line);
    } else {
      LogMissingLine(CurrentMessageFile, link);
    }
  }
  return options;
}

void MessageData::SelectOption(const MessageContentData& data) {
  // A choice that the running script does not contain, such as one kept from an earlier script, is
  // ignored.
  if (!FindContentDataByCID(data.CID)) return;
  CurrentCID = data.CID;
  HistoryMessage.emplace_back(FrameOf(data), data.Account, data.Text, data.File);
  if (data.Item != 0) ItemBagManager::Get().AddItem(data.Item, -1);
  // The position and history are complete before the trigger fires, since it may act on this
  // thread. UpdateMessage then looks the position up afresh.
  Player().InvokeTrigger(TriggerType::MESSAGEOPTION, CurrentCID);
  UpdateMessage(true);
}

// A line that the player has seen is never counted again, though the thread may wait for an answer to it. A script
// that waits before its first line counts as one.
int MessageData::GetUnreadCount() const {
  if (AcccountID == kNeverUnreadAccount) return 0;
  if (HistoryMessage.empty()) return CurrentCID != 0 ? 1 : 0;
  return UnreadLines();
}

// A thread that waits for the player's answer keeps the chat tab's dot.
bool MessageData::IsMessageUnread() const {
  if (AcccountID == kNeverUnreadAccount || HistoryMessage.empty()) return false;
  return CurrentCID != 0 || UnreadLines() > 0;
}

int MessageData::UnreadLines() const {
  return static_cast<int>(std::ranges::count(HistoryMessage, false, &History::Read));
}

void MessageData::SetRead(size_t lines) {
  // Clamping lets the default argument mean the whole history.
  lines = std::min(lines, HistoryMessage.size());
  for (size_t line = 0; line < lines; ++line) HistoryMessage[line].Read = true;
}

void MessageData::CloseScript() {
  CurrentCID = 0;
  CurrentMessageFile.clear();
  messageJson.reset();
}

// Closing comes first: the trigger may start the next script on this very thread.
void MessageData::FinishScript(bool trigger) {
  // The id is copied first, because closing drops the script that holds it.
  const int script = messageJson->ID;
  CloseScript();
  if (trigger) Player().InvokeTrigger(TriggerType::MESSAGE, script);
}

void MessageData::AppendLine(const MessageContentData& line) {
  // The gift is rolled once, when the line enters the history, and the outcome is stored with it.
  // A probability of 0 never gives one.
  const bool hasGift = engine::RandomFloat(0, 1) < line.GiftProbability;
  HistoryMessage.emplace_back(FrameOf(line), line.Account, line.Text, line.File, hasGift, line.Item, line.ItemQuantity,
                              line.Equipment, line.EquipmentQuantity, line.Skill, line.SkillQuantity);
}

}  // namespace core

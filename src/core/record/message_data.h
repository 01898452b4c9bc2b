// A chat thread with one account. It runs a chat script line by line into its history, stops where the player has to
// answer, and fires triggers as lines are reached. The running script is saved with it, so a talk resumes after a
// restart.
#pragma once

#include <QByteArray>
#include <QString>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "core/enums.h"
#include "engine/port.h"

namespace core {

// Where chat scripts come from: the built-in "MessageJson/<name>.json".
class ScriptSource : public engine::Port<ScriptSource> {
 public:
  virtual std::optional<QByteArray> LoadScript(const QString& name);
};

// One line of a script.
struct MessageContentData {
  int Account = 0;
  int CID = 0;
  int Text = 0;
  std::vector<int> Links;  // The lines that may follow; none on the last line.
  QString Frame;
  QString File;
  int Item = 0, ItemQuantity = 0;
  int Equipment = 0, EquipmentQuantity = 0;
  int Skill = 0, SkillQuantity = 0;
  float GiftProbability = 0;
};

struct MessageJson {
  int GetAccount() const;

  int ID = 0;
  std::vector<MessageContentData> Contents;
  std::vector<int> Accounts;
};

// One line as the thread shows it.
struct History {
  History() = default;
  History(MessageFrameType frame, int account, int messageContent = 0, QString file = {}, bool getGift = false,
          int item = 0, int itemQuantity = 0, int equipment = 0, int equipmentQuantity = 0, int skill = 0,
          int skillQuantity = 0);

  int AccountID = 0;
  bool isPlayer = false;
  int MessageContent = 0;
  bool Read = false;
  MessageFrameType Frame = MessageFrameType::PHOTO;
  QString File;
  bool CanGetGift = false;
  bool IsGetGift = false;
  int Item = 0, ItemQuantity = 0;
  int Equipment = 0, EquipmentQuantity = 0;
  int Skill = 0, SkillQuantity = 0;
};

class MessageData {
 public:
  // Null for an empty name and, with an error logged, for a missing or malformed file.
  static std::shared_ptr<MessageJson> LoadMessageFromJson(const QString& filename);

  // Without `trigger` the thread is a throw-away preview: it fires nothing and leaves the record alone.
  void MessageStart(const QString& filename, bool trigger);
  // Runs the script as far as it goes without the player; false when it could not move at all.
  bool UpdateMessage(bool trigger);
  std::vector<MessageContentData> GetOptions();
  void SelectOption(const MessageContentData& data);
  const MessageContentData* FindContentDataByCID(int cid) const;

  int GetUnreadCount() const;
  bool IsMessageUnread() const;
  // Marks the lines before `lines` read, by default all of them. A chat draws its lines in order, and a line that it
  // has not drawn yet stays unread.
  void SetRead(size_t lines = std::numeric_limits<size_t>::max());

  int AcccountID = 0;
  std::vector<History> HistoryMessage;
  int CurrentCID = 0;
  QString CurrentMessageFile;
  std::shared_ptr<MessageJson> messageJson;

 private:
  int UnreadLines() const;
  void CloseScript();
  void FinishScript(bool trigger);
  void AppendLine(const MessageContentData& line);
};
using MessagePtr = std::shared_ptr<MessageData>;

}  // namespace core

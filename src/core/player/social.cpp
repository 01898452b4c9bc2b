// Posts, chats, stories and notifications: how they arrive, and what the player has seen of them.
#include <algorithm>
#include <iterator>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/presenter.h"
#include "engine/log.h"

namespace core {

using tables::Tables;

void PlayerController::InsertPost(int id) {
  const tables::PostTableData* row = Tables()._PostDataTable.find(id);
  if (!row) return engine::LogError(QString("Empty NewsfeedData, ID:%1").arg(id));
  std::vector<PostData>& feed = gameData->PostList;
  // A post takes the place of the post it refers to, or of an earlier one with the same non-zero
  // Ref. If post 12 has Ref 10 it removes post 10, and a later post 13 with Ref 10 removes post
  // 12. The newcomer goes to the front, not to the old position.
  const auto replaced = std::ranges::find_if(
      feed, [ref = row->Ref](const PostData& post) { return post.ID == ref || (ref != 0 && post.Ref() == ref); });
  if (replaced != feed.end()) feed.erase(replaced);
  feed.insert(feed.begin(), PostData(*row));
  isPostDataDirty = true;
}

// Null when the feed lacks the id. The pointer leads into PostList itself, so it must not be kept
// across InsertPost, which moves the elements.
PostData* PlayerController::GetPostByID(int postID) const {
  const auto post = std::ranges::find(gameData->PostList, postID, &PostData::ID);
  return post == gameData->PostList.end() ? nullptr : &*post;
}

bool PlayerController::IsPostUnread() const { return !std::ranges::all_of(gameData->PostList, &PostData::isRead); }

// Clears only the mark that InsertPost sets; the isRead flags that IsPostUnread looks at stay as
// they are.
void PlayerController::SetNewPostAsRead() { isPostDataDirty = false; }

// Appends a script to the thread of its account and moves that thread to the top. An id without a
// row throws, while a script that fails to load is logged and leaves the threads untouched.
void PlayerController::InsertMessage(int id) {
  const tables::MessageTableData& row = Tables()._MessageTable.at(id);
  const auto script = MessageData::LoadMessageFromJson(row.Filename);
  if (!script) {
    return engine::LogError(
        QString("file not exist, Filename:%1, Trigger by:%2").arg(row.Filename, QString::number(id)));
  }
  std::vector<MessagePtr>& threads = gameData->MessageList;
  const auto found = std::ranges::find(threads, script->GetAccount(), &MessageData::AcccountID);
  // A new thread is listed before its script runs: a chat that the script sets off must find it, not open a second.
  const MessagePtr thread = found != threads.end() ? *found : threads.emplace_back(std::make_shared<MessageData>());
  // The period mark separates new messages from older ones, so a thread without history gets none.
  if (row.Period && !thread->HistoryMessage.empty()) thread->HistoryMessage.emplace_back(MessageFrameType::PERIOD, 0);
  // The script can set off other chats that reorder or grow MessageList. The thread is therefore
  // held by its own shared pointer and not by an iterator or a reference into the list.
  thread->MessageStart(row.Filename, true);
  MakeNewMessageTop(thread);
}

// The target is taken by value: the copy keeps the thread alive while the list's own entry is
// erased. A thread that is not listed yet is simply added.
void PlayerController::MakeNewMessageTop(MessagePtr target) {
  std::erase(gameData->MessageList, target);
  gameData->MessageList.insert(gameData->MessageList.begin(), std::move(target));
}

// Searches from the back, so the last listed thread wins if an account has several; null when it
// has none.
MessagePtr PlayerController::GetMessageByAccount(int account) const {
  const std::vector<MessagePtr>& threads = gameData->MessageList;
  const auto last = std::ranges::find(threads.rbegin(), threads.rend(), account, &MessageData::AcccountID);
  return last == threads.rend() ? nullptr : *last;
}

bool PlayerController::IsMessageUnread() const {
  return std::ranges::any_of(gameData->MessageList, &MessageData::IsMessageUnread);
}

// A story that is listed already is not added again.
void PlayerController::AddStoryData(int uuid) {
  StoryData story(uuid);
  if (std::ranges::count(gameData->StoriesList, uuid, &StoryData::ID) > 0) return;
  // The index is the story's position in StoriesList, the number that SetStoryAsRead,
  // SetStoryAsInteract and SetStoryValue take. Removing or reordering stories would make the
  // stored indexes point at the wrong entries.
  story.dataIndex = static_cast<int>(gameData->StoriesList.size());
  gameData->StoriesList.push_back(story);
}

// Groups copies of the stories by account, accounts with an unread story first. With a read story
// of A followed by an unread one of B, the first loop places B, and the second adds A behind it.
// Stories without a table row are left out. Changes to a copy don't reach the record.
std::vector<std::vector<StoryData>> PlayerController::GetStoryByAccount() const {
  engine::OrderedMap<int, std::vector<StoryData>> byAccount;
  for (const StoryData& story : gameData->StoriesList) {
    if (!story.isRead && story.TableData()) byAccount[story.TableData()->Account] = {};  // Takes its place early.
  }
  for (const StoryData& story : gameData->StoriesList) {
    if (const auto* row = story.TableData()) byAccount[row->Account].push_back(story);
  }
  std::vector<std::vector<StoryData>> groups;
  for (const auto& [account, stories] : byAccount) groups.push_back(stories);
  return groups;
}

void PlayerController::SetStoryAsRead(int index) { gameData->StoriesList.at(index).isRead = true; }

void PlayerController::SetStoryAsInteract(int index) { gameData->StoriesList.at(index).isInteract = true; }

void PlayerController::SetStoryValue(int index, int value) { gameData->StoriesList.at(index).value = value; }

void PlayerController::InsertPushNotification(int id) {
  // Ageing comes before the new notification is stored, so that it isn't marked old together with
  // the earlier ones.
  if (gameData->resetNotificationStatus) SetOldNotification();
  ArrangeNotificationList();
  const auto notification = std::make_shared<NotificationData>(id);
  Presenter::Get().PushMessage(notification, notification->Data()->DelayTime);
  // The listeners run before this notification is stored, so one that they set off stands ahead of
  // it in the list.
  InvokeTrigger(tables::TriggerType::PUSHNOTIFICATION, id);
  gameData->PushNotificationList.push_back(notification);
  gameData->isNewNotification = true;
}

void PlayerController::SetOldNotification() {
  for (const NotificationPtr& notification : gameData->PushNotificationList) notification->IsNew = false;
  gameData->resetNotificationStatus = false;
}

// Drops from the front, where the oldest entries are: if the maximum were 20 and 23 were stored,
// the first 3 would go.
void PlayerController::ArrangeNotificationList() {
  std::vector<NotificationPtr>& stored = gameData->PushNotificationList;
  if (std::ssize(stored) > GlobalDefine::MaxNotificationAmount) {
    stored.erase(stored.begin(), stored.end() - GlobalDefine::MaxNotificationAmount);
  }
}

void PlayerController::CheckNotificationDataAvailable() {
  std::erase_if(gameData->PushNotificationList, [](const NotificationPtr& stored) { return !stored->Data(); });
}

// Clears the overall mark alone; the IsNew flags that split the new list from the old one are left
// to SetOldNotification.
void PlayerController::SetNotificationAsRead() { gameData->isNewNotification = false; }

std::vector<NotificationPtr> PlayerController::GetNewNotification() const {
  std::vector<NotificationPtr> list;
  std::ranges::copy_if(gameData->PushNotificationList, std::back_inserter(list), &NotificationData::IsNew);
  return list;
}

std::vector<NotificationPtr> PlayerController::GetOldNotification() const {
  std::vector<NotificationPtr> list;
  std::ranges::remove_copy_if(gameData->PushNotificationList, std::back_inserter(list), &NotificationData::IsNew);
  return list;
}

// Nothing ages yet: the stored notifications stay new until the next one arrives and
// InsertPushNotification sees this flag.
void PlayerController::SetRenewNotifFlag() { gameData->resetNotificationStatus = true; }

bool PlayerController::IsNotifUnRead() const { return gameData->isNewNotification; }

}  // namespace core

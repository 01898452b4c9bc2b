/*
 * Lists the first ShowMessageCount threads of the record, in the order the record keeps them. The
 * rows are rebuilt as a whole when the page is shown, when it is updated and when more are asked
 * for. Each row keeps the pointer to its thread, which a click hands to the chat page.
 */
#include "screens/social/ui_message_list.h"

#include <ranges>

#include "core/player/player_controller.h"
#include "screens/social/ui_message.h"
#include "services/image_loader.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

constexpr int kPhotoText = 35, kGiftText = 296;

// The last line decides the preview. A thread without lines, or a frame not listed here, gives an
// empty one.
QString Preview(const core::MessageData& thread) {
  if (thread.HistoryMessage.empty()) return {};
  const core::History& last = thread.HistoryMessage.back();
  switch (last.Frame) {
    case core::MessageFrameType::PHOTO: return ui::Text(kPhotoText);
    case core::MessageFrameType::NORMAL: return tables::Tables().GetMessageContentText(last.MessageContent);
    case core::MessageFrameType::LIKE: return QStringLiteral("❤️");
    case core::MessageFrameType::GIFT: return ui::Text(kGiftText);
    default: return {};
  }
}

}  // namespace

TEMPLATE_TYPE(UIMessageList);

void UIMessageList::Show() {
  UIControllerBasic::Show();
  UpdateUI();
}

// With 25 threads, 10 are shown, then 20, and at a count of 30 all 25, when the button goes. The
// count is not reset, so the list stays as long as it was when the page is shown again.
void UIMessageList::UpdateUI() {
  const std::span<const core::MessagePtr> threads = core::Record().MessageList;
  UpdateComponentList(threads | std::views::take(ShowMessageCount));
  UpdateReadMoreButton(ShowMessageCount < std::ssize(threads));
}

void UIMessageList::UpdateComponentList(std::span<const core::MessagePtr> threads) {
  std::vector<UIMessageListComponent> rows;
  for (const core::MessagePtr& thread : threads) {
    rows.push_back({services::ImageLoader::GetAvatarByID(thread->AcccountID),
                    tables::Tables().GetAccountText(thread->AcccountID), Preview(*thread), thread->GetUnreadCount(),
                    thread->IsMessageUnread(), thread});
  }
  ListRoot.Assign(std::move(rows));
}

void UIMessageList::OnClickReadMore() {
  ShowMessageCount += kThreadsPerPage;
  UpdateUI();
}

void UIMessageList::Update() {
  if (pull_.WantsMore(ui::ScrollRect(scrollRect), ReadMoreButton)) OnClickReadMore();
}

void UIMessageList::OnClickMessageComponent(int row) {
  const core::MessagePtr thread = ListRoot.at(row).messageDataCache;
  auto& chat = ui::Page<UIMessage>(ui::UITAG::Message);
  // Show must come first, since it clears the bubbles that SetTalk would otherwise add to.
  chat.Show();
  chat.SetTalk(thread);
}

}  // namespace screens

#include "moc_ui_message_list.cpp"

// The list of the player's chats, the latest first.
#pragma once

#include <span>

#include "core/record/message_data.h"
#include "ui/scroll_rect.h"
#include "ui/ui_controller_basic.h"

namespace screens {

struct UIMessageListComponent {
  Q_GADGET
  VALUE_FIELD(QUrl, avatar)
  VALUE_FIELD(QString, account)
  VALUE_FIELD(QString, previewContent)
  VALUE_FIELD(int, unreadCount)
  // As the chat tab's dot counts it: also while the thread waits for the player's answer to lines already read.
  VALUE_FIELD(bool, isUnread)

  core::MessagePtr messageDataCache;
};

class UIMessageList : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(QQuickItem*, scrollRect)
  PAGE_LIST(screens::UIMessageListComponent, ListRoot)
  PAGE_STATE(bool, ReadMoreButton)

 public:
  void Show() override;
  void UpdatePage() override { UpdateUI(); }
  Q_INVOKABLE void OnClickReadMore();
  Q_INVOKABLE void OnClickMessageComponent(int row);

 protected:
  void Update() override;

 private:
  static constexpr int kThreadsPerPage = 10;

  void UpdateUI();
  void UpdateComponentList(std::span<const core::MessagePtr> threads);
  void UpdateReadMoreButton(bool visible) { ReadMoreButton = visible; }

  int ShowMessageCount = kThreadsPerPage;
  ui::BottomPull pull_;
};

}  // namespace screens

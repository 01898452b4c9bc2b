// A chat. It shows the thread's last lines, offers the player's replies, and reveals the lines that follow a reply
// one at a time. What is said, and what comes of it, is the thread's business.
#pragma once

#include "screens/social/sliding_page.h"
#include "screens/social/ui_message_component.h"

namespace screens {

struct ReplyOption {
  Q_GADGET
  VALUE_FIELD(QString, text)
  core::MessageContentData line;
};

// A red envelope that can be sent.
struct UIMessageEventOption {
  Q_GADGET
  VALUE_FIELD(int, itemID)
  VALUE_FIELD(QUrl, itemIcon)
  VALUE_FIELD(QString, itemText)
  VALUE_FIELD(bool, isHeld)
};

class UIMessage : public SlidingPage {
  Q_OBJECT
  PAGE_STATE(QQuickItem*, messageScrollview)
  // What the option area needs for the reply buttons, and for the red envelopes.
  PAGE_STATE(qreal, replyHeight)
  PAGE_STATE(qreal, eventHeight)
  PAGE_STATE(QString, AccountName)
  PAGE_STATE(QUrl, AccountAvatar)
  PAGE_LIST(screens::UIMessageComponent, MessageObjectList)
  PAGE_LIST(screens::ReplyOption, OptionObjectList)
  PAGE_LIST(screens::UIMessageEventOption, EventOptionContent)
  // How far the option area is up, and the opacity of its ground.
  PAGE_STATE(qreal, OptionLayout)
  PAGE_STATE(qreal, TalkLayoutBackground)
  PAGE_STATE(bool, IsOptionOpened)
  PAGE_STATE(bool, EventOptionViewObject)
  PAGE_STATE(bool, RedEnvelopeButton)
  PAGE_STATE(bool, TypingText)
  // The oldest line that has a bubble.
  PAGE_STATE(int, lastMessageIndex)

 public:
  UIMessage() : SlidingPage(/*closingStep=*/150) {}

  // `SetTalk` follows at once.
  void Show() override;
  void SetTalk(core::MessagePtr thread);
  void Close() override;

  Q_INVOKABLE void OnSelectOption(int index);
  Q_INVOKABLE void OnClickOption();
  Q_INVOKABLE void OnClickLike();
  Q_INVOKABLE void OnClickEventButton();
  Q_INVOKABLE void OnClickEventCallback(int itemID);
  Q_INVOKABLE void OnClickAccount(int bubble);
  Q_INVOKABLE void OnClickGetGift(int bubble);

 protected:
  void Update() override;
  void OnDragEnd(float length) override;

 private:
  void MarkDrawnLinesRead();
  void StopTalk();
  void LoadEarlierLines();
  size_t FirstUndrawnLine() const { return lastMessageIndex + MessageObjectList.size(); }
  void DrawNextLine();
  void Send(core::History line);
  engine::Routine DelayShowTalk();
  void GlideOneStep();
  engine::Routine GlideToNewestLine();

  void SetOptions(const std::vector<core::MessageContentData>& options);
  void ListRedEnvelopes();
  qreal FullOptionHeight() const { return std::max(replyHeight.value(), eventHeight.value()); }
  // A height of 0 closes the area.
  engine::Routine SlideOptions(qreal height);

  core::MessagePtr messageDataCache;
  bool InDelayShowTalk = false;
  // The view was pulled past its top, and loads earlier lines once it has sprung back.
  bool isAdjustAfterExpand = false;
};

}  // namespace screens

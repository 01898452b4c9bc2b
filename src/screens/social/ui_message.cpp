/*
 * Shows one thread as a row of bubbles that match an unbroken run of its history, from
 * lastMessageIndex up to FirstUndrawnLine. Earlier lines go in at the front and new ones at the
 * end, and both indexes depend on that run having no gaps. Show empties the page and SetTalk then
 * fills it. A reply or a sent envelope changes the thread first, after which DelayShowTalk draws
 * what was added and puts up the next replies. The routines share the scroll position and the
 * flags, so StopTalk ends them when the chat opens and when it closes.
 */
#include "screens/social/ui_message.h"

#include <algorithm>

#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "core/save_port.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/view/window.h"
#include "screens/social/ui_audience_profile.h"
#include "services/audio_manager.h"
#include "services/image_loader.h"
#include "ui/popups/text_pop_up.h"
#include "ui/scroll_rect.h"
#include "ui/texts.h"

namespace screens {
namespace {

using core::GlobalDefine;
using core::MessageFrameType;
using services::SoundEffect;
using tables::Tables;

constexpr int kLinesPerPage = 30;
constexpr int kGlideFrames = 15;
constexpr float kGlide = 1.2f;
// A scroll position of 1 is the top of the content, and a pull past it gives more than 1. Loading
// may start a little before the view is fully back.
constexpr float kSprungBack = 1.07f;

constexpr int kEnvelopeAccount = 10008;
constexpr int kStillTalkingText = 297, kReplyFirstText = 298;
constexpr int kFifthEnvelopeStep = 31;

// The step is what sending this item invokes on the player.
struct Envelope {
  int item;
  int specialStep;
};
constexpr Envelope kEnvelopes[] = {{1005, 29}, {1006, 33}, {1007, 34}};

float Pause() { return engine::RandomFloat(0.8f, 1.2f); }

// Gives new bubbles and buttons their sizes now rather than at the end of the frame.
void LayOut() { view::Window::Get().LayOut(); }

}  // namespace

TEMPLATE_TYPE(UIMessage);

// The bubbles have to go before SetTalk runs: it inserts lines without clearing, and
// FirstUndrawnLine counts whatever is in the list.
void UIMessage::Show() {
  StopTalk();
  MessageObjectList.Clear();
  EventOptionViewObject = false;
  SlidingPage::Show();
}

// The replies still queued stay unread: they appear, and are read, when the thread is opened again.
void UIMessage::Close() {
  StopTalk();
  SlidingPage::Close();
}

// A line is read once it is on screen, even if the game is paused and ended before the chat closes, and not before.
void UIMessage::MarkDrawnLinesRead() {
  messageDataCache->SetRead(FirstUndrawnLine());
  core::SavePort::Get().SetSaveFlag();
}

// A routine stopped halfway never reaches the lines that reset its flags, so they are reset here.
// If InDelayShowTalk stayed true, likes and red envelopes would be refused from then on.
void UIMessage::StopTalk() {
  StopAllRoutines();
  isPlayingAnimation = InDelayShowTalk = isAdjustAfterExpand = false;
  TypingText = false;
}

void UIMessage::SetTalk(core::MessagePtr thread) {
  messageDataCache = thread;
  AccountName = Tables().GetAccountText(thread->AcccountID);
  AccountAvatar = services::ImageLoader::GetAvatarByID(thread->AcccountID);
  RedEnvelopeButton = thread->AcccountID == kEnvelopeAccount && core::Constants().IsDuringNewYear();
  // Begins just past the last line with no bubbles, so that LoadEarlierLines can step back from
  // there. The lines are marked read last, once they have been drawn.
  lastMessageIndex = static_cast<int>(thread->HistoryMessage.size());
  LoadEarlierLines();
  ui::ScrollRect(messageScrollview).SetVerticalPosition(0);
  SetOptions(thread->GetOptions());
  MarkDrawnLinesRead();
}

// With 70 lines, the first call draws 40 to 69, the next 10 to 39 and the third 0 to 9; after that
// there is nothing left to do. Inserting at line - first keeps the order and pushes the older
// bubbles down. The index falls by as many as the list grows, so FirstUndrawnLine stays the same.
void UIMessage::LoadEarlierLines() {
  const int first = std::max(0, lastMessageIndex - kLinesPerPage);
  for (int line = first; line < lastMessageIndex; ++line) {
    MessageObjectList.Insert(line - first, MakeBubble(*messageDataCache, messageDataCache->HistoryMessage[line]));
  }
  lastMessageIndex = first;
  LayOut();
}

void UIMessage::OnDragEnd(float length) {
  SlidingPage::OnDragEnd(length);
  if (lastMessageIndex > 0 && ui::ScrollRect(messageScrollview).VerticalPosition() >= 1) isAdjustAfterExpand = true;
}

void UIMessage::Update() {
  SlidingPage::Update();
  ui::ScrollRect scroll(messageScrollview);
  if (!isAdjustAfterExpand || scroll.VerticalPosition() > kSprungBack) return;
  isAdjustAfterExpand = false;
  const qreal beforeExpand = scroll.ContentHeight();
  LoadEarlierLines();
  scroll.SetVerticalPosition(1);
  // The new bubbles lie above the old ones. Scrolling from the top by the height they added, say
  // 1200 when the content grew from 2000 to 3200, keeps the reader where they were. This relies on
  // LoadEarlierLines having laid the bubbles out already.
  scroll.ScrollBy({0, scroll.ContentHeight() - beforeExpand});
}

// There must be an undrawn line, which the callers check. Appending moves FirstUndrawnLine on by
// one, so marking has to come after it to include this line.
void UIMessage::DrawNextLine() {
  const core::History& line = messageDataCache->HistoryMessage.at(FirstUndrawnLine());
  MessageObjectList.Append(MakeBubble(*messageDataCache, line, /*isFresh=*/true));
  LayOut();
  MarkDrawnLinesRead();
}

// Emptying the options takes the buttons away while the answer plays out; DelayShowTalk brings the
// next ones.
void UIMessage::OnSelectOption(int index) {
  messageDataCache->SelectOption(core::MessageContentData(OptionObjectList.at(index).line));
  core::SavePort::Get().SetSaveFlag();
  StartRoutine(DelayShowTalk());
  SetOptions({});
}

engine::Routine UIMessage::DelayShowTalk() {
  InDelayShowTalk = true;
  co_await engine::Seconds{0.1f};
  // This refers to the thread's own history, so lines added during a pause are drawn too. It also
  // means that the routine must be stopped before another thread is set, which Show does.
  const std::vector<core::History>& lines = messageDataCache->HistoryMessage;
  while (FirstUndrawnLine() < lines.size()) {
    services::AudioManager::Get().PlaySE(SoundEffect::ButtonSE);
    DrawNextLine();
    for (float left = Pause(); left > 0; left -= engine::DeltaTime()) {
      GlideOneStep();
      co_await engine::NextFrame{};
    }
    // The typing sign comes only before a line from the other side, and adds a second pause to the
    // one just spent gliding.
    if (FirstUndrawnLine() < lines.size() && !lines[FirstUndrawnLine()].isPlayer) {
      TypingText = true;
      co_await engine::Seconds{Pause()};
      TypingText = false;
    }
  }
  SetOptions(messageDataCache->GetOptions());
  InDelayShowTalk = false;
}

// Position 0 is the bottom. Each step divides the distance by 1.2, so 1 becomes 0.83, then 0.69,
// and about 0.065 after 15 steps. It never quite arrives, which is why the routines with a fixed
// number of frames set 0 at the end.
void UIMessage::GlideOneStep() {
  ui::ScrollRect scroll(messageScrollview);
  scroll.SetVerticalPosition(scroll.VerticalPosition() / kGlide);
}

engine::Routine UIMessage::GlideToNewestLine() {
  for (int frame = 0; frame < kGlideFrames; ++frame) {
    GlideOneStep();
    co_await engine::NextFrame{};
  }
  ui::ScrollRect(messageScrollview).SetVerticalPosition(0);
}

// The layout comes before replyHeight is read, so that the height fits the new buttons. Replies
// and red envelopes share the area, so new replies hide the envelopes. An empty list slides the
// area shut.
void UIMessage::SetOptions(const std::vector<core::MessageContentData>& options) {
  std::vector<ReplyOption> buttons;
  for (const auto& option : options) buttons.push_back({Tables().GetMessageContentText(option.Text), option});
  OptionObjectList.Assign(std::move(buttons));
  LayOut();
  if (!options.empty()) EventOptionViewObject = false;
  StartRoutine(SlideOptions(options.empty() ? 0 : replyHeight.value()));
}

// Starts from the current height, so it also serves to go from one open height to another: from 0
// to 300 takes 15 steps of 20. The exact values set at the end remove what rounding left over.
// IsOptionOpened changes only then.
engine::Routine UIMessage::SlideOptions(qreal height) {
  const bool opens = height > 0;
  const qreal step = (height - OptionLayout) / kGlideFrames;
  ui::ScrollRect scroll(messageScrollview);
  for (int frame = 0; frame < kGlideFrames; ++frame) {
    const float position = scroll.VerticalPosition();
    OptionLayout = OptionLayout + step;
    scroll.SetVerticalPosition(position / kGlide);
    TalkLayoutBackground = std::clamp(TalkLayoutBackground + (opens ? 1.0 : -1.0) / kGlideFrames, 0.0, 1.0);
    co_await engine::EndOfFrame{};
  }
  OptionLayout = height;
  scroll.SetVerticalPosition(0);
  TalkLayoutBackground = opens ? 1 : 0;
  IsOptionOpened = opens;
}

void UIMessage::OnClickOption() { StartRoutine(SlideOptions(IsOptionOpened ? 0 : FullOptionHeight())); }

// Draws all that is undrawn at once, without the pauses of DelayShowTalk. The callers make sure
// that a thread is set and that DelayShowTalk is not running, as both would draw the same lines.
void UIMessage::Send(core::History line) {
  messageDataCache->HistoryMessage.push_back(std::move(line));
  core::SavePort::Get().SetSaveFlag();
  // A new day may have brought lines to the open thread.
  while (FirstUndrawnLine() < messageDataCache->HistoryMessage.size()) DrawNextLine();
  services::AudioManager::Get().PlaySE(SoundEffect::LikeSE);
  StartRoutine(GlideToNewestLine());
}

void UIMessage::OnClickLike() {
  if (messageDataCache && !InDelayShowTalk) Send({MessageFrameType::LIKE, GlobalDefine::PlayerAccountID});
}

void UIMessage::ListRedEnvelopes() {
  std::vector<UIMessageEventOption> buttons;
  for (const auto& [item, step] : kEnvelopes) {
    const int held = core::ItemBagManager::Get().CheckItemQuantity(item);
    const QString name = Tables().GetItemContentText(Tables()._ItemTable.at(item).NameID);
    buttons.push_back(
        {item, services::ImageLoader::LoadItemImage(item), name + " X" + QString::number(held), held > 0});
  }
  EventOptionContent.Assign(std::move(buttons));
}

// The button hides the envelopes only if they are chosen and the area is open; otherwise it shows
// them. On hiding, the area shrinks to the height of any waiting replies, and closes if there are
// none.
void UIMessage::OnClickEventButton() {
  ListRedEnvelopes();
  const bool shows = !(EventOptionViewObject && IsOptionOpened);
  EventOptionViewObject = shows;
  StartRoutine(SlideOptions(shows ? FullOptionHeight() : OptionObjectList.size() > 0 ? replyHeight.value() : 0));
}

void UIMessage::OnClickEventCallback(int itemID) {
  if (OptionObjectList.size() > 0) return ui::ShowNotice(ui::Text(kReplyFirstText));
  if (!messageDataCache || InDelayShowTalk) return ui::ShowNotice(ui::Text(kStillTalkingText));
  Send({MessageFrameType::PHOTO, GlobalDefine::PlayerAccountID, 0, "M_Redenvelope"});
  // The count is raised first and compared for equality, so the extra step comes with the fifth
  // envelope and not with the sixth.
  if (++core::Record().newYearEventData.RedEnvelope == 5) core::Player().InvokeSpecial(kFifthEnvelopeStep);
  for (const auto& [item, step] : kEnvelopes) {
    if (item == itemID) core::Player().InvokeSpecial(step);
  }
  core::ItemBagManager::Get().AddItem(itemID, -1);
  ListRedEnvelopes();
  // Draws any lines that the steps above added to the thread.
  StartRoutine(DelayShowTalk());
}

void UIMessage::OnClickAccount(int bubble) { ShowProfile(MessageObjectList.at(bubble).CacheAccount); }

void UIMessage::OnClickGetGift(int bubble) {
  core::History& line = messageDataCache->HistoryMessage.at(lastMessageIndex + bubble);
  TakeGift(line);
  MessageObjectList.Set(bubble, MakeBubble(*messageDataCache, line));
  // The gift may be red envelopes, and the tray counts what the bag holds.
  if (RedEnvelopeButton) ListRedEnvelopes();
}

}  // namespace screens

#include "moc_ui_message.cpp"

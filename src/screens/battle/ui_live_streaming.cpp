/*
 * Runs the overlay of a stream. Update counts down to the next comment, which TakeComment draws
 * from the game's queue and AddComment turns into a chat bubble or a bullet. Reaction icons
 * accompany the comments and also burst out when the audience's excitement jumps.
 * commentObjectQueue holds the bubbles from oldest to newest, and CurrentSensationalPoint keeps
 * the last excitement seen, which sets the look of the icons.
 */
#include "screens/battle/ui_live_streaming.h"

#include <algorithm>

#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "engine/enum_names.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "flow/game_controller.h"
#include "screens/battle/battle_pieces.h"
#include "services/image_loader.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using battle::CommentFireType;
using tables::CommentIconType;

constexpr int kMostBubbles = 5;
constexpr int kRememberedBullets = 5;
constexpr int kBubbleGap = 5;
constexpr int kBattleLift = 450;
constexpr size_t kBusyQueue = 6;
constexpr int kFirstSpareComment = 101, kLastSpareComment = 110;
constexpr int kDonationText = 60;

QUrl Template(const QString& path) { return engine::FindResource(path, {".qml"}); }

QUrl CommentTemplate(CommentFireType type) {
  // Indexed by the value of the type, so the order here must match CommentFireType.
  constexpr const char* kNames[] = {"None",          "CommentObject", "SubscribeComment", "UnsubscribeComment",
                                    "DonateComment", "BulletComment"};
  return Template(QString("Prefabs/Comment/") + kNames[static_cast<int>(type)]);
}

}  // namespace

TEMPLATE_TYPE(UILiveStreaming);

UILiveStreaming& LiveOverlay() { return ui::Page<UILiveStreaming>(ui::UITAG::LiveStreaming); }

void UILiveStreaming::Reset() {
  // Emptied before the areas are cleared, so that it keeps no pointers to discarded bubbles.
  commentObjectQueue.clear();
  for (const auto* area : {&commentArea, &iconArea, &bulletCommentArea, &sensationArea, &effectView})
    DiscardChildren(*area);
  isPause = false;
}

void UILiveStreaming::SetLiveStreamingState(bool isBattle) { commentNode = isBattle ? kBattleLift : 0; }

void UILiveStreaming::Update() {
  if (isPause) return;
  commentTime -= engine::DeltaTime();
  if (commentTime <= 0) TakeComment();
  UpdateHeartBar();
  viewer = QString::number(flow::Game().GetViewerCount());
}

void UILiveStreaming::TakeComment() {
  std::deque<battle::CommentComponent>& waiting = flow::Game().GetCommentQueue();
  // commentTime stays at or below 0 here, so the next frame looks at the queue again and no
  // waiting time is lost.
  if (waiting.empty()) return flow::Game().audienceManager->CastCommentByAudienceState();
  // Moved out before the pop, which destroys the front element.
  const battle::CommentComponent comment = std::move(waiting.front());
  waiting.pop_front();
  AddComment(comment);
  CreateHeartIcon(3, GetIconType());
  // The upper end is left out, so the wait runs from 0.25 to 4.75 seconds. If six or more comments
  // are still waiting it is halved, to work off the backlog.
  commentTime = float(engine::RandomInt(1, 20)) * 0.25f;
  if (waiting.size() >= kBusyQueue) commentTime /= 2;
}

void UILiveStreaming::UpdateHeartBar() {
  const int point = flow::Game().audienceManager->sensationalPoint;
  const float goal = std::clamp(float(point) / 100, 0.f, 1.f);
  // The bar follows in steps of at most 0.01 a frame: from 0.2 to 0.5 it takes about 30 frames.
  HeartBar = HeartBar + std::clamp(goal - HeartBar, -0.01f, 0.01f);
  const int rise = point - CurrentSensationalPoint;
  CurrentSensationalPoint = point;  // first, so that the burst has the look of the new excitement
  // Only a jump between two frames counts. A rise of 12 asks for 5 icons and one of 25 for 10; a
  // slow climb or a fall asks for none.
  if (rise >= 10) CreateHeartIcon(rise >= 20 ? 10 : 5, GetIconType());
}

void UILiveStreaming::AddComment(const battle::CommentComponent& cc) {
  const QUrl source = CommentTemplate(cc.type);
  if (cc.type == CommentFireType::BulletComment) return AddBulletComment(source, cc.comment);
  const QUrl portrait = services::ImageLoader::GetAvatarByID(cc.account);
  commentObjectQueue.push_back(view::Instantiate<CommentObject>(
      source, commentArea, {{"Portrait", portrait}, {"Name", cc.name}, {"Comment", cc.comment}}));
  if (commentObjectQueue.size() > kMostBubbles) RemoveOldestBubble();
  ArrangeBubbles();
}

// A bullet clears the chat of its bubbles before it appears at a random height.
void UILiveStreaming::AddBulletComment(const QUrl& source, const QString& text) {
  while (!commentObjectQueue.empty()) RemoveOldestBubble();
  const float y = engine::RandomFloat(0, float(bulletCommentArea->height()));
  QString shown = text;
  // A text that is among the last five remembered is replaced by a random spare line, so the same
  // bullet does not repeat at once. The spare line itself is not remembered.
  if (commentControl.contains(text)) {
    shown = tables::Tables().GetBattleCommentContentText(engine::RandomInt(kFirstSpareComment, kLastSpareComment + 1));
  } else {
    commentControl.append(text);
  }
  view::Instantiate<BulletComment>(source, bulletCommentArea, {{"Comment", shown}, {"y", y}});
  if (commentControl.size() > kRememberedBullets) commentControl.removeFirst();
}

// The newest bubble stands at the foot; one whose middle has passed the top of the chat leaves.
void UILiveStreaming::ArrangeBubbles() {
  qreal lift = 0;
  for (auto bubble = commentObjectQueue.rbegin(); bubble != commentObjectQueue.rend(); ++bubble) {
    (*bubble)->Lift = lift;
    // Walks from the newest bubble up. With heights of 40, 60 and 60 the lifts are 0, 45 and 110.
    // The oldest then has its middle at 140, so in a chat 130 high it is removed.
    lift += (*bubble)->height() + kBubbleGap;
  }
  while (!commentObjectQueue.empty()) {
    const CommentObject& oldest = *commentObjectQueue.front();
    if (oldest.Lift + oldest.height() / 2 <= commentArea->height()) break;
    RemoveOldestBubble();
  }
}

void UILiveStreaming::RemoveOldestBubble() {
  // The queue must not be empty; the callers check this first.
  Discard(commentObjectQueue.front());
  commentObjectQueue.pop_front();
}

std::vector<CommentIconType> UILiveStreaming::GetIconType() {
  std::vector<CommentIconType> kinds;
  for (const QString& name : core::Player().GetBattleAbilityParam(tables::EquipmentAbility::BattleCommentIconSkin)) {
    if (const auto kind = engine::ParseEnum<CommentIconType>(name)) {
      kinds.push_back(*kind);
    } else {
      engine::LogError("There is no reaction icon " + name);
    }
  }
  // The list is never empty, since CreateIcons picks from it by index.
  if (kinds.empty()) kinds.push_back(CommentIconType::Heart);
  return kinds;
}

void UILiveStreaming::CreateHeartIcon(int count, std::vector<CommentIconType> iconType) {
  // Excitement of 0 to 19 gives level 1, and from 80 on it stays at 5, the highest.
  const int level = std::min(CurrentSensationalPoint / 20 + 1, 5);
  // The count is a rough wish, and the upper end is left out: 3 gives 0 to 2 icons, 5 gives 2 to
  // 4, and 10 gives 7 to 9.
  const int amount = count >= 4 ? engine::RandomInt(count - 3, count) : engine::RandomInt(0, 3);
  StartRoutine(CreateIcons(amount, level, std::move(iconType)));
}

// Takes the kinds by value, because the routine goes on after CreateHeartIcon has returned and a
// reference would point to a list that is gone.
engine::Routine UILiveStreaming::CreateIcons(int amount, int level, std::vector<CommentIconType> kinds) {
  for (int i = 0; i < amount; ++i) {
    co_await engine::Seconds{0.2f};
    const QString kind = engine::EnumName(kinds[engine::RandomInt(0, int(kinds.size()))]);
    const QUrl source = Template(QString("Prefabs/BattleCommentIcon/%1_%2").arg(kind).arg(level));
    // A kind without a template for this level is passed over, and the remaining icons still come.
    if (!source.isEmpty()) view::Instantiate(source, iconArea);
  }
}

void UILiveStreaming::PlayDonatePrefab(const QString& account, int money) {
  const QString text = ui::Text(kDonationText, account, "<Color=#FAB32A>$" + QString::number(money) + "</Color>");
  // Hides the previous donation, if it is still there, so that two do not show on top of each
  // other.
  if (DonateStiker) DonateStiker->setVisible(false);
  DonateStiker = view::Instantiate(BattleEffect("Donate_Money"), effectView, {{"text", text}});
}

void UILiveStreaming::CreateSensationPointChange(int changeAmount) {
  if (changeAmount == 0) return;
  // Only the plus has to be added, as a negative number brings its own sign.
  const QString text = (changeAmount > 0 ? "+" : "") + QString::number(changeAmount);
  view::Instantiate(Template("Prefabs/SensationChange"), sensationArea, {{"text", text}, {"rises", changeAmount > 0}});
}

}  // namespace screens

#include "moc_ui_live_streaming.cpp"

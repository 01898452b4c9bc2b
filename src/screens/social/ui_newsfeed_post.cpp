/*
 * Fills one post element from a copy of its record and carries the player's marks back to the
 * stored list. SetPostWithData puts the whole text in first, because its line count is read from
 * the element, and then either folds it or marks the post as read. A folded post stays unread
 * until OnClickPost opens its page. Marks change in PostDataCache first; StoreMarks then copies
 * that over the stored post, so a changed mark has to be followed by it to last.
 */
#include "screens/social/ui_newsfeed_post.h"

#include <QLocale>
#include <algorithm>

#include "core/player/player_controller.h"
#include "core/save_port.h"
#include "engine/clock.h"
#include "engine/markup.h"
#include "engine/random.h"
#include "screens/social/news_content.h"
#include "screens/social/ui_audience_profile.h"
#include "services/audio_manager.h"
#include "services/image_loader.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using services::ImageLoader;
using tables::Tables;

constexpr int kReadMoreText = 36, kJustNowText = 270;
// Eight lines fold to five and the link's line, six in all, so folding pays even for the shortest
// text that folds.
constexpr int kMostUnfoldedLines = 7, kFoldedLines = 5;
constexpr int kFirstLiker = 30001, kLastLiker = 30014, kMostLikers = 3;

QString WithTaggedAccounts(const QString& text, const std::vector<int>& accounts) {
  if (accounts.empty()) return text;
  std::vector<engine::FormatValue> names;
  for (int account : accounts) names.emplace_back("<color=#4CBEED>" + Tables().GetAccountText(account) + "</color>");
  return engine::FormatList(text, names);
}

QString PostText(const core::PostData& post) {
  QString text = Tables().GetPostText(post.ContentID());
  for (int hashtag : post.Hashtags())
    text += "\n <color=#8061A7>" + Tables().GetHashtagContentText(hashtag) + "</color>";
  return WithTaggedAccounts(text, post.TagName());
}

QString ReplyText(const tables::PostTableData& reply) {
  const QString name = "<b>" + Tables().GetAccountText(reply.AccountID) + "</b>";
  return WithTaggedAccounts(name + QChar::Nbsp + Tables().GetPostText(reply.ContentID), reply.TagName);
}

QString TimeText(const core::PostData& post) {
  // MinDate stands for a post without a date of its own, which brings its time as text. It has to
  // be tested first, or it would be formatted as a real date.
  if (post.TimeStamp == core::MinDate()) return post.Time();
  if (engine::Now() - post.TimeStamp <= std::chrono::hours(3)) return ui::Text(kJustNowText);
  return QLocale::system().toString(post.TimeStamp.date(), QLocale::ShortFormat);
}

QString Counter(const QString& number) { return number == "0" ? QString() : number; }

}  // namespace

TEMPLATE_TYPE(UINewsfeed_Post);

void UINewsfeed_Post::SetPostWithData(const core::PostData& data, bool isFold, bool enableClick) {
  PostDataCache = data;
  const core::PostData& post = PostDataCache;
  avatar = ImageLoader::GetAvatarByID(post.AccountID());
  postAcount = Tables().GetAccountText(post.AccountID());
  UpdateTime();
  // Taken before SetAsRead, so a post that this very call reads still gets its circle.
  UnreadCircle = !post.isRead;

  const QString text = PostText(post);
  content->set_text(text);
  const bool folds = isFold && content->LineCount() > kMostUnfoldedLines;
  this->enableClick = enableClick && folds;
  folds ? ReplaceByReadMore(text) : SetAsRead();

  postImage = ImageLoader::LoadPostImage(post);
  std::vector<QString> replies;
  for (const tables::PostTableData* reply : post.GetCommentDataList()) replies.push_back(ReplyText(*reply));
  CommentList.Assign(std::move(replies));
  Liked = post.isLike;
  SetLikeCount();
  ShareCount = Counter(post.Share());
  CommentCount = Counter(QString::number(CommentList.size()));
}

void UINewsfeed_Post::UpdateTime() { posttime = TimeText(PostDataCache); }

void UINewsfeed_Post::ReplaceByReadMore(const QString& text) {
  // kept counts characters of the plain text, without tags, which is why CutMarkup and not a
  // simple cut shortens the marked-up text.
  int kept = content->LineStart(kFoldedLines);
  // The suffix brings its own line break.
  if (content->PlainText().at(kept - 1) == '\n') --kept;
  content->set_text(engine::CutMarkup(text, kept) + "\n...<color=#7E5EA6>" + ui::Text(kReadMoreText) + "</color>");
}

void UINewsfeed_Post::SetLikeCount() {
  const QString like = PostDataCache.Like();
  const bool isRounded = like.contains('K');
  // A rounded count such as 12K can't show one like more. Otherwise 41 becomes 42 with the
  // player's own like, and 0 becomes an empty text.
  LikeCount = isRounded ? like : Counter(QString::number(like.toInt() + PostDataCache.isLike));
  std::vector<QUrl> likers(isRounded ? kMostLikers : std::clamp(like.toInt(), 0, kMostLikers));
  for (QUrl& liker : likers) liker = ImageLoader::GetAvatarByID(engine::RandomInt(kFirstLiker, kLastLiker + 1));
  LikeMemberList.Assign(std::move(likers));
}

// The mark comes first: a page that the trigger opens makes the feed draw this post again.
void UINewsfeed_Post::SetAsRead() {
  if (std::exchange(PostDataCache.isRead, true)) return;
  StoreMarks();
  core::Player().InvokeTrigger(tables::TriggerType::POST, PostDataCache.ID);
}

void UINewsfeed_Post::StoreMarks() const {
  for (core::PostData& stored : core::Record().PostList) {
    // The ID and the time stamp together pick the post, so an entry with the same ID but another
    // time keeps its own marks.
    if (stored.ID == PostDataCache.ID && stored.TimeStamp == PostDataCache.TimeStamp) stored = PostDataCache;
  }
}

void UINewsfeed_Post::OnClickLike() {
  Liked = PostDataCache.isLike = !PostDataCache.isLike;
  StoreMarks();
  core::SavePort::Get().SetSaveFlag();
  SetTrigger("Like");
  SetLikeCount();
  services::AudioManager::Get().PlaySE(services::SoundEffect::LikeSE);
}

void UINewsfeed_Post::OnClickPost() {
  if (!enableClick) return;
  // This comes before Show, so that the page is handed data already marked as read.
  SetAsRead();
  ui::Page<NewsContent>(ui::UITAG::NewsContent).Show(PostDataCache);
  engine::Call(ReturnPostID, PostDataCache.ID);
}

void UINewsfeed_Post::OnClickAccount() { ShowProfile(PostDataCache.AccountID()); }

}  // namespace screens

#include "moc_ui_newsfeed_post.cpp"

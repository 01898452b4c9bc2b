// One post with its counters and replies, in the feed or on its own page. Showing a post is what reads it, and
// reading it moves the story on.
#pragma once

#include <functional>

#include "core/record/content_records.h"
#include "engine/view/element.h"
#include "engine/view/styled_text.h"

namespace screens {

class UINewsfeed_Post : public view::Element {
  Q_OBJECT
  PAGE_STATE(view::StyledText*, content)
  PAGE_STATE(QUrl, avatar)
  PAGE_STATE(QString, postAcount)
  PAGE_STATE(QString, posttime)
  PAGE_STATE(QUrl, postImage)
  PAGE_STATE(bool, UnreadCircle)
  PAGE_STATE(bool, Liked)
  PAGE_STATE(QString, LikeCount)
  PAGE_STATE(QString, ShareCount)
  PAGE_STATE(QString, CommentCount)
  // A tap opens the post's page.
  PAGE_STATE(bool, enableClick)
  PAGE_LIST(QUrl, LikeMemberList)
  PAGE_LIST(QString, CommentList)

 public:
  void SetPostWithData(const core::PostData& data, bool isFold, bool enableClick);
  // The first time, this fires the post's trigger.
  void SetAsRead();
  // "Just now" turns into the post's date.
  void UpdateTime();
  int PostID() const { return PostDataCache.ID; }

  Q_INVOKABLE void OnClickLike();
  Q_INVOKABLE void OnClickPost();
  Q_INVOKABLE void OnClickAccount();

  std::function<void(int)> ReturnPostID;

 private:
  void SetLikeCount();
  void ReplaceByReadMore(const QString& text);
  void StoreMarks() const;

  // A copy: the record's list moves whenever it is sorted or a trigger adds to it.
  core::PostData PostDataCache;
};

}  // namespace screens

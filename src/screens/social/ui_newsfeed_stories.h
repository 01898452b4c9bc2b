// The strip above the feed: the icon that shares a story, then one for each account that has stories.
#pragma once

#include "engine/view/element.h"
#include "screens/social/ui_story_content.h"

namespace screens {

struct StoryIcon {
  Q_GADGET
  VALUE_FIELD(QUrl, icon)
  VALUE_FIELD(QString, account)
  VALUE_FIELD(bool, hasNew)
  // The first unread story.
  VALUE_FIELD(int, newestIndex)
};

class UINewsfeed_Stories : public view::Element {
  Q_OBJECT
  PAGE_LIST(screens::StoryIcon, StoryRoot)
  PAGE_STATE(QUrl, OwnAvatar)
  // A photo waits to be shared.
  PAGE_STATE(bool, Plus)
  // Negative while no share runs.
  PAGE_STATE(float, ShareProgress, -1)

 public:
  void Init(StoryGroups groups);
  Q_INVOKABLE void OnClickItem(int account, bool isNew, int index);
  Q_INVOKABLE void OnClickShareStory();

 private:
  StoryGroups storyDatas;
};

}  // namespace screens

// The story viewer: one story at a time for five seconds, account after account. A finger on it stops the time.
#pragma once

#include <vector>

#include "core/record/content_records.h"
#include "ui/scroll_rect_ensure_visible.h"
#include "ui/ui_controller_basic.h"

namespace screens {

class StoryContentDetail;

// The stories of each account.
using StoryGroups = std::vector<std::vector<core::StoryData>>;

// As the table has it, even for the player's own account.
QString StoryAuthorName(int account);

class UIStoryContent : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(QQuickItem*, contentGroup)
  PAGE_STATE(ui::ScrollRectEnsureVisible*, scroll)
  PAGE_STATE(QUrl, Icon)
  PAGE_STATE(QString, Name)
  // How full each bar is, from 0 to 1.
  PAGE_LIST(float, TimeLinegroup)

 public:
  void Init(StoryGroups groups, int startUserIndex, int startInnerIndex);
  void ShowNext();
  void ShowPrevious();
  void OnClickRight() { ShowNext(); }
  void OnClickLeft() { ShowPrevious(); }
  void SetTimeLineMovement(bool moves) { timeLineFlag = moves; }

 protected:
  void Update() override;

 private:
  void ShowCurrentStoryContent();
  void CreateStoryContentDetail(const core::StoryData& story);
  void SetAccount(const core::StoryData& story);
  void SetAsRead();
  void SetTimeLine() { TimeLinegroup.Assign(std::vector<float>(GroupSize())); }
  engine::Routine SetToCenter();
  const core::StoryData& Listed() const { return dataList.at(currentUserIndex).at(currentInnerIndex); }
  int GroupSize() const { return static_cast<int>(dataList.at(currentUserIndex).size()); }

  StoryGroups dataList;
  StoryContentDetail* current_ = nullptr;
  int currentUserIndex = 0;
  int currentInnerIndex = 0;
  float storyStayTime = 0;
  bool timeLineFlag = false;
};

}  // namespace screens

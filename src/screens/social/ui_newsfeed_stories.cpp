/*
 * Turns groups of stories into icons and opens the viewer at the one that is tapped. Init must run
 * before OnClickItem, which reads the groups kept there and takes its account argument as a
 * position among them, not as an account ID. No group may be empty, since its first story names
 * the account.
 */
#include "screens/social/ui_newsfeed_stories.h"

#include <algorithm>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "services/image_loader.h"
#include "ui/ui_manager.h"

namespace screens {

using core::StoryData;
using services::ImageLoader;

TEMPLATE_TYPE(UINewsfeed_Stories);

void UINewsfeed_Stories::Init(StoryGroups groups) {
  storyDatas = std::move(groups);
  OwnAvatar = ImageLoader::GetAvatarByID(core::GlobalDefine::PlayerAccountID);
  Plus = core::Record().currentUseStory == 0 && !core::Record().PhotoList.empty();
  ShareProgress = std::min(core::Player().GetShareStoryProgress(), 1.0f);

  std::vector<StoryIcon> icons;
  for (const std::vector<StoryData>& group : storyDatas) {
    const int account = group.front().TableData()->Account;
    const auto unread = std::ranges::find(group, false, &StoryData::isRead);
    const bool hasNew = unread != group.end();
    icons.push_back({ImageLoader::GetAvatarByID(account), StoryAuthorName(account), hasNew,
                     hasNew ? static_cast<int>(unread - group.begin()) : 0});
  }
  StoryRoot.Assign(std::move(icons));
}

void UINewsfeed_Stories::OnClickItem(int account, bool isNew, int index) {
  StoryGroups groups = storyDatas;
  if (isNew) {
    for (std::vector<StoryData>& group : groups) std::erase_if(group, std::mem_fn(&StoryData::isRead));
    const auto isEmpty = [](const std::vector<StoryData>& group) { return group.empty(); };
    // Groups that are read to the end drop out, so the position moves up by those before it: with
    // only the first of three groups fully read, 2 becomes 1. This must be counted before the
    // empty groups are erased.
    account -= static_cast<int>(std::count_if(groups.begin(), groups.begin() + account, isEmpty));
    std::erase_if(groups, isEmpty);
    // The first story left is the first unread one.
    index = 0;
  }
  auto& viewer = ui::Page<UIStoryContent>(ui::UITAG::StoryContent);
  viewer.Init(std::move(groups), account, index);
  viewer.Show();
}

void UINewsfeed_Stories::OnClickShareStory() { ui::Page(ui::UITAG::ShareStory).Show(); }

}  // namespace screens

#include "moc_ui_newsfeed_stories.cpp"

/*
 * Fills whichever of the poll, slider and plain text the story's template contains, from one row
 * of the story table; the parts that a template lacks are null and skipped.
 */
#include "screens/social/story_content_detail.h"

#include "tables/table_manager.h"

namespace screens {

TEMPLATE_TYPE(StoryContentDetail);

void StoryContentDetail::Init(int dataIndex, std::function<void(bool)> timeLineCallback, int Id, int selectValue,
                              bool isInteract) {
  const tables::StoryTableData& row = tables::Tables()._StoryTable.at(Id);
  if (vote.value()) {
    vote->Init(row.TextID, row.LeftOptionTextID, row.RightOptionTextID, row.LeftValue, row.RightValue, dataIndex);
  }
  if (slide.value()) {
    slide->TimelineCallback = std::move(timeLineCallback);
    // The stored percentage becomes a fraction here: 75 gives 0.75.
    slide->Init(row.TextID, isInteract, row.BarValue, dataIndex, selectValue / 100.0f);
  }
  if (pureText.value()) pureText->set_text(tables::Tables().GetStoryContent(row.TextID));
}

}  // namespace screens

#include "moc_story_content_detail.cpp"

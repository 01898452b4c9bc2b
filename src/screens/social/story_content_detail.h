// The root of a story's template: two halves to tap on, and a text, a poll or a slider.
#pragma once

#include "engine/view/styled_text.h"
#include "screens/social/vote_dialog.h"
#include "ui/click_reciever.h"
#include "ui/slide_dialog.h"

namespace screens {

class StoryContentDetail : public view::Element {
  Q_OBJECT
  PAGE_STATE(screens::VoteDialog*, vote)
  PAGE_STATE(ui::SlideDialog*, slide)
  PAGE_STATE(view::StyledText*, pureText)
  PAGE_STATE(ui::ClickReciever*, leftClicker)
  PAGE_STATE(ui::ClickReciever*, rightClicker)

 public:
  // `selectValue` is the stored answer of the slider, in percent.
  void Init(int dataIndex, std::function<void(bool)> timeLineCallback, int Id, int selectValue, bool isInteract);
};

}  // namespace screens

/*
 * Looks up a title and a content by text id, then shows them.
 */
#include "ui/popups/ui_game_info.h"

#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace ui {

TEMPLATE_TYPE(UIGameInfo);

void UIGameInfo::Show(int titleID, int contentID) {
  Title = Text(titleID);
  Content = Text(contentID);
  Show();
}

// With 40, text 40 is the title and text 41 the content.
void ShowGameInfo(int titleID) { Page<UIGameInfo>(UITAG::GameInfo).Show(titleID, titleID + 1); }

}  // namespace ui

#include "moc_ui_game_info.cpp"

#include "ui/popups/ui_game_info.h"

#include "ui/texts.h"

namespace ui {

TEMPLATE_TYPE(UIGameInfo);

void UIGameInfo::Show(int titleID, int contentID) {
  Title = Text(titleID);
  Content = Text(contentID);
  Show();
}

}  // namespace ui

#include "moc_ui_game_info.cpp"

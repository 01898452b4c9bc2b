/*
 * Lists the record's game modes and applies one in two steps: a click only remembers the mode and
 * describes it, and the confirmation hands it to the player and then runs the callback given to
 * Show.
 */
#include "screens/home/ui_select_player_icon.h"

#include "core/player/player_controller.h"
#include "engine/enum_names.h"
#include "services/image_loader.h"
#include "ui/texts.h"

namespace screens {

TEMPLATE_TYPE(UISelectPlayerIcon);

PlayerIconSelectItem PlayerIconSelectItem::Of(core::GameMode mode) {
  constexpr int kFirstModeText = 249;  // a title and a description for each mode, in the order of their values
  // A mode of value 3 has its title at 249 + 2 * 3 = 255 and its description at 256, so a mode
  // inserted among the others shifts the texts of those after it.
  const int title = kFirstModeText + 2 * static_cast<int>(mode);
  return {.mode = static_cast<int>(mode),
          .icon = services::ImageLoader::GetAvatarByName(engine::EnumName(mode)),
          .title = ui::Text(title),
          .description = ui::Text(title + 1),
          .isCurrent = mode == core::Record().currentMode};
}

void UISelectPlayerIcon::Show(engine::Callback onClose) {
  closeCallback = std::move(onClose);
  info = false;
  std::vector<PlayerIconSelectItem> icons;
  for (const core::GameMode mode : core::Record().GameModes) icons.push_back(PlayerIconSelectItem::Of(mode));
  selectArea.Assign(std::move(icons));
}

void UISelectPlayerIcon::OnSelectIcon(int mode) {
  currentChooseMode = static_cast<core::GameMode>(mode);
  Chosen = PlayerIconSelectItem::Of(currentChooseMode);
  info = true;
}

void UISelectPlayerIcon::OnConfirmIcon() {
  core::Player().SetGameMode(currentChooseMode);
  engine::Call(closeCallback);
}

}  // namespace screens

#include "moc_ui_select_player_icon.cpp"

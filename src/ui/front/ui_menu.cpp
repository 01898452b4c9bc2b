/*
 * Shows the page asked for, then plays the button sound; every menu button ends here.
 */
#include "ui/front/ui_menu.h"

#include "services/audio_manager.h"
#include "ui/ui_manager.h"

namespace ui {

TEMPLATE_TYPE(UIMenu);

void UIMenu::Open(UITAG tag) {
  Page(tag).Show();
  services::AudioManager::Get().PlaySE(services::SoundEffect::ButtonSE);
}

}  // namespace ui

#include "moc_ui_menu.cpp"

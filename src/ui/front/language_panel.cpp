/*
 * Maps the names used by the language pages to SystemLanguage values and back, through one shared
 * list.
 */
#include "ui/front/language_panel.h"

#include "core/player/player_controller.h"

namespace ui {
namespace {

// The names are compared letter by letter, so "ChineseSimplifie" must stay spelled like this
// wherever it is passed in.
constexpr std::pair<const char*, tables::SystemLanguage> kLanguages[] = {
    {"Chinese", tables::SystemLanguage::Chinese},
    {"ChineseSimplifie", tables::SystemLanguage::ChineseSimplified},
    {"English", tables::SystemLanguage::English},
};

}  // namespace

void SwitchLanguage(const QString& target) {
  for (const auto& [name, language] : kLanguages) {
    if (target == name) core::Player().SetSystemLanguage(language);
  }
}

QString CurrentLanguageName() {
  for (const auto& [name, language] : kLanguages) {
    if (core::Player().CurrentLanguage() == language) return name;
  }
  // Reached when the current language is not in the list.
  return "Chinese";
}

}  // namespace ui

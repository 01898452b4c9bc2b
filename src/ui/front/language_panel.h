// The choice of language, which the login page and the settings page share.
#pragma once

#include <QString>

namespace ui {

// "Chinese", "ChineseSimplifie" or "English"; any other name changes nothing.
void SwitchLanguage(const QString& target);
QString CurrentLanguageName();

}  // namespace ui

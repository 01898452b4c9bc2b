// The texts of the screens, in the player's language.
#pragma once

#include "engine/format.h"
#include "tables/table_manager.h"

namespace ui {

inline QString Text(int id) { return tables::Tables().GetLocaliztionText(id); }

// With its placeholders filled.
template <class... Values>
QString Text(int id, const Values&... values) {
  return engine::Format(Text(id), values...);
}

}  // namespace ui

// What one cell shows of an item or a piece of equipment. Kit's `ItemCell` draws it.
#pragma once

#include <QUrl>

#include "engine/view/page_state.h"

namespace ui {

struct ItemTemplate {
  Q_GADGET
  VALUE_FIELD(QUrl, ItemImage)
  // Each is empty while its badge is hidden.
  VALUE_FIELD(QString, Amount)
  VALUE_FIELD(QString, Level)
  VALUE_FIELD(int, id)
  VALUE_FIELD(bool, isEquipment)
  // The place in the inventory of the piece whose level is shown; `kNotHeld` for an item.
  VALUE_FIELD(int, referenceIndex)

 public:
  static constexpr int kNotHeld = -1;

  static ItemTemplate Init(int targetId, int amount, bool isEquipment, bool showAmount, int referenceIndex = kNotHeld);
  // The inventory's piece at `index`.
  static ItemTemplate OfInventory(int index);

  bool operator==(const ItemTemplate&) const = default;
};

}  // namespace ui

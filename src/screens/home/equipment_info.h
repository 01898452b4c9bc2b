// How the hero page, the bag and the blacksmith describe a piece of equipment.
#pragma once

#include <QUrl>
#include <vector>

#include "core/record/content_records.h"
#include "engine/view/page_state.h"

namespace screens {

struct EquipmentInfo {
  Q_GADGET
  VALUE_FIELD(QUrl, picture)
  VALUE_FIELD(QString, name)
  VALUE_FIELD(QString, intro)
  // A line for each bonus, each after a line break.
  VALUE_FIELD(QString, statLines)

 public:
  static EquipmentInfo Of(int id, int level);

  bool operator==(const EquipmentInfo&) const = default;
};

// A bonus as the blacksmith lists it, with what the next level adds.
struct BlacksmithAttributeItem {
  Q_GADGET
  VALUE_FIELD(QString, attributeText)
  VALUE_FIELD(QString, levelUpAttributeText)

 public:
  static std::vector<BlacksmithAttributeItem> ListOf(const core::PlayerEquipment& piece);
};

bool IsWorn(const core::EquipmentPtr& piece);

}  // namespace screens

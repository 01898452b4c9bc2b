// The blacksmith's picker: of the one piece to enhance, or of the materials to melt into it.
#pragma once

#include <functional>
#include <vector>

#include "core/record/content_records.h"
#include "engine/view/element.h"
#include "ui/item_template.h"

namespace screens {

using Pieces = std::vector<core::EquipmentPtr>;

// Takes `piece` out of `pieces` when it is there, and else appends it.
void Toggle(Pieces& pieces, const core::EquipmentPtr& piece);

struct BlacksmithSelectItem {
  Q_GADGET
  VALUE_FIELD(ui::ItemTemplate, cell)
  VALUE_FIELD(bool, isWorn)
  VALUE_FIELD(bool, isMarked)

 public:
  bool operator==(const BlacksmithSelectItem&) const = default;
};

class UIBlacksmithSelect : public view::Element {
  Q_OBJECT
  PAGE_STATE(QString, selectTitle)
  PAGE_STATE(bool, IsSingleSelect)
  PAGE_STATE(QString, SelectCount)
  PAGE_LIST(screens::BlacksmithSelectItem, objectList)

 public:
  static constexpr int kMostMaterials = 6;

  // The answer is the marked piece when a single one is picked; else the pieces whose mark changed, in that order.
  void Show(bool isSingleSelect, std::function<void(const Pieces&)> callback, Pieces currentSelection,
            const core::EquipmentPtr& targetEquipment);

  Q_INVOKABLE void OnClickSelectItem(int index);
  Q_INVOKABLE void OnClickConfirm() { Callback(IsSingleSelect ? marked_ : selectList); }

 private:
  void SetSelectItem(const core::EquipmentPtr& target);
  void ShowMarks();
  int GetCurrentSelectCount() const { return static_cast<int>(marked_.size()); }

  std::function<void(const Pieces&)> Callback;
  Pieces material;  // cell i shows entry i
  Pieces marked_;
  Pieces selectList;
};

}  // namespace screens

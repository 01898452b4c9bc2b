// The bag: every piece of equipment and every stack of items, and a sheet from which one is worn or used.
#pragma once

#include "tables/enums.h"
#include "ui/item_template.h"
#include "ui/ui_controller_basic.h"

namespace screens {

// What the sheet says of the tapped cell.
struct UIBagInfo {
  Q_GADGET
  VALUE_FIELD(ui::ItemTemplate, cell)
  VALUE_FIELD(QString, Title)
  VALUE_FIELD(QString, InfoContent)
  // Empty for what can be neither worn nor used from the bag.
  VALUE_FIELD(QString, FunctionButtonText)
};

class UIItemBag : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(QString, EquipTitle)
  PAGE_STATE(QString, ItemTitle)
  PAGE_LIST(ui::ItemTemplate, equipmentObjectList)
  PAGE_LIST(ui::ItemTemplate, itemObjectList)
  PAGE_STATE(screens::UIBagInfo, infoPanel)
  PAGE_STATE(bool, IsInfoShown)

 public:
  void Show() override;
  void UpdatePage() override { Init(); }
  void OnPressBackButton() override;

  // `referenceIndex` is a piece's place in the inventory.
  Q_INVOKABLE void ShowInfo(int id, bool isEquipment, int referenceIndex);
  Q_INVOKABLE void CloseInfo() { IsInfoShown = false; }
  Q_INVOKABLE void OnClickFunctionButton();

 private:
  void Init();
  void OnClickEquip(tables::EquipmentType type, int index);
  void OnClickUseItem(int id);
};

}  // namespace screens

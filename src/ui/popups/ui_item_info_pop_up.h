// Describes one item, piece of equipment or sum of coins.
#pragma once

#include "ui/item_template.h"
#include "ui/ui_controller_basic.h"

namespace ui {

class UIItemInfoPopUp : public UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(ui::ItemTemplate, mainItem)
  PAGE_STATE(QString, ItemInfo)

 public:
  // Each also shows the popup.
  void SetCoin(int quantity);
  void SetEquipment(int equipID);
  void SetItemData(int itemID, int quantity);

  Q_INVOKABLE void OnClickConfirm() { Close(); }

 private:
  void Describe(const ItemTemplate& cell, const QString& text);
};

}  // namespace ui

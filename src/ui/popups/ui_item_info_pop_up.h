// Describes one item, piece of equipment or sum of coins.
#pragma once

#include "ui/ui_controller_basic.h"

namespace ui {

class UIItemInfoPopUp : public UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(QUrl, mainItem)
  PAGE_STATE(QString, Amount)
  PAGE_STATE(QString, ItemInfo)

 public:
  // Each also shows the popup.
  void SetCoin(int quantity);
  void SetEquipment(int equipID);
  void SetItemData(int itemID, int quantity);

  Q_INVOKABLE void OnClickConfirm() { Close(); }

 private:
  void Describe(const QUrl& picture, const QString& amount, const QString& text);
};

}  // namespace ui

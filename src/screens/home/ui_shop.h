// The coin shop, a panel of the store page: today's goods, the sale and the restock.
#pragma once

#include <QUrl>

#include "engine/view/element.h"
#include "tables/goods_rows.h"

namespace screens {

// A good as its tile and the detail panel show it.
struct ShopGood {
  Q_GADGET
  VALUE_FIELD(int, Id)
  VALUE_FIELD(QUrl, ItemImage)
  VALUE_FIELD(QUrl, EquipmentIndicator)
  VALUE_FIELD(QString, ProductName)
  VALUE_FIELD(QString, ProductContent)
  VALUE_FIELD(QString, Price)
  VALUE_FIELD(bool, PriceOnTile)
  VALUE_FIELD(QString, OriginalPrice)  // empty unless the good is on sale
  VALUE_FIELD(bool, NewTag)
  VALUE_FIELD(bool, OnSaleTag)
  VALUE_FIELD(bool, HotTag)
  VALUE_FIELD(bool, SoldOutTag)
  bool operator==(const ShopGood&) const = default;
};

class UIShop : public view::Element {
  Q_OBJECT
  PAGE_LIST(screens::ShopGood, productObjects)
  PAGE_STATE(screens::ShopGood, InfoPanel)
  PAGE_STATE(bool, isInfoShow)
  PAGE_STATE(bool, RefreshButton)
  PAGE_STATE(QString, RefreshButtonText)
  PAGE_STATE(QString, NextRefreshTime)

 public:
  void Show();
  void UpdatePage() { SetRefreshFlag(); }
  void SetRefreshFlag() { refreshFlag = true; }
  // False when the key has closed the detail panel.
  bool OnPressBackButton();

  Q_INVOKABLE void OnClickItem(int index);
  Q_INVOKABLE void OnClickCloseInfo() { isInfoShow = false; }
  Q_INVOKABLE void OnClickBuy();
  Q_INVOKABLE void OnClickRefresh();

 protected:
  void OnEnable() override { SetRefreshFlag(); }
  void OnDisable() override { OnClickCloseInfo(); }
  void Update() override;

 private:
  static bool CheckInstantUse(tables::ItemFunctionType type);
  void RefreshItem();
  void WriteTimes();
  void Deliver(const tables::CommodityTableData& good);
  static void OnUseItemInstantly(int itemID);
  void NotUseItemDirectly();
  static void OnConfirmEquip(tables::EquipmentType type, bool isRedotBefore);
  void RefreshProduct();

  bool refreshFlag = false;
};

}  // namespace screens

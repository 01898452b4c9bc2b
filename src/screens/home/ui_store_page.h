// The store: the coin shop, the free gifts that return every half hour, and the side-story packs.
#pragma once

#include <vector>

#include "screens/home/ui_shop.h"
#include "ui/ui_controller_basic.h"

namespace screens {

// A gift or a pack, as its tile and the detail panel show it.
struct StoreCommodityData {
  Q_GADGET
  VALUE_FIELD(QString, ID)
  VALUE_FIELD(int, TitleID)
  VALUE_FIELD(int, ContentID)
  VALUE_FIELD(QUrl, ItemImage)
  VALUE_FIELD(bool, IsLimited)
  VALUE_FIELD(bool, IsFree)
  VALUE_FIELD(bool, IsSoldOut)
  VALUE_FIELD(QString, Price)
  bool operator==(const StoreCommodityData&) const = default;
};

class UIStorePage : public ui::UIControllerBasic {
  Q_OBJECT

 public:
  enum StoreListType { Offers, DLC };
  Q_ENUM(StoreListType)

  PAGE_STATE(screens::UIShop*, shopRoot)
  // Shown in place of the coin shop.
  PAGE_STATE(bool, ProductListRoot, true)
  PAGE_STATE(StoreListType, CurrentListType, Offers)
  PAGE_LIST(screens::StoreCommodityData, productObjects)
  PAGE_STATE(bool, LoadingText)
  PAGE_STATE(bool, OffersUnreadDot)
  PAGE_STATE(screens::StoreCommodityData, CacheData)
  PAGE_STATE(bool, isInfoShow)

 public:
  void Show() override;
  void UpdatePage() override { shopRoot->SetRefreshFlag(); }
  void OnPressBackButton() override;

  Q_INVOKABLE void OnClickShopPage();
  Q_INVOKABLE void OnClickOffersPage() { ShowList(Offers); }
  Q_INVOKABLE void OnClickDLCShopPage() { ShowList(DLC); }

  Q_INVOKABLE void OnClickItem(int index);
  Q_INVOKABLE void OnClickCloseInfo() { isInfoShow = false; }
  Q_INVOKABLE void OnClickBuy();

 protected:
  void OnDisable() override { OnClickCloseInfo(); }
  void Update() override;

 private:
  static std::vector<StoreCommodityData> SetProduct(StoreListType type);
  static void CheckDownload();
  void ShowList(StoreListType type);
  void RefreshItem(StoreListType type);
  void WriteCooldown();
  void RewardedCallback(const QString& productID);
  void OnConfirmRewardedSkillGacha();
  void OnConfirmRewardedCoin();

  // Seconds until the gifts return.
  float cooldown = 0;
};

}  // namespace screens

/*
 * Runs the store's two lists, gifts and packs, beside the coin shop's panel. Both gifts share one
 * timer in the record, so taking either puts both on cooldown. RefreshItem rebuilds the list on
 * show and reads the time left, which Update then counts down by frame times. A gift is handed out
 * on the click, while a pack first opens a detail panel with its own purchase.
 */
#include "screens/home/ui_store_page.h"

#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "core/save_port.h"
#include "screens/home/countdown.h"
#include "services/image_loader.h"
#include "ui/popups/text_pop_up.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::GameData;
using core::GlobalDefine;
using core::Player;
using core::Record;
using services::ImageLoader;
using ui::ShowFirmNotice;
using ui::UITAG;

constexpr int kGiftPriceText = 180, kCoinsText = 184, kPackPriceText = 185;
constexpr int kRunePackText = 201, kNotYetText = 208, kPackOpenedText = 349;
constexpr int kRunePack = 2001;
constexpr char kRuneGift[] = "SkillGachaAD";

// A product's description has the id after its title's.
struct Gift {
  const char* id;  // also its picture
  int title;
};
constexpr Gift kGifts[] = {{kRuneGift, 14620}, {"CoinPackAD", 14622}};

struct Pack {
  const char* id;
  const char* picture;
  int title;
  bool isLimited;
  int trigger;
  // Points to the pack's own flag in the record, so OnClickBuy can test and set it without a
  // branch for each pack.
  bool GameData::*isOpen;
};
constexpr Pack kPacks[] = {{"VOSTREL", "Pack_Vostrel", 14624, false, 26, &GameData::Vostrel},
                           {"PRIDEPARADE", "Pack_PrideParade", 14626, true, 48, &GameData::PrideParade}};

bool IsGiftReady() { return engine::Now() > Record().RewardedADTimer; }

}  // namespace

TEMPLATE_TYPE(UIStorePage);

void UIStorePage::Show() {
  LoadingText = true;
  UIControllerBasic::Show();
  // Puts the list last shown back and switches off the loading text set above.
  RefreshItem(CurrentListType);
}

void UIStorePage::OnPressBackButton() {
  if (isInfoShow) return OnClickCloseInfo();
  // Reached only when no detail panel of this page is open. The shop may still use up the press to
  // close its own, and only then is the menu not shown.
  if (shopRoot->OnPressBackButton()) ui::Page(UITAG::Menu).Show();
}

void UIStorePage::OnClickShopPage() {
  ProductListRoot = false;
  shopRoot->Show();
}

void UIStorePage::ShowList(StoreListType type) {
  ProductListRoot = true;
  // Kept because a click is handled by the list's type, and a gift that has been taken rebuilds
  // the same list.
  CurrentListType = type;
  RefreshItem(type);
}

std::vector<StoreCommodityData> UIStorePage::SetProduct(StoreListType type) {
  std::vector<StoreCommodityData> products;
  if (type == Offers) {
    for (const Gift& gift : kGifts) {
      products.push_back({.ID = gift.id,
                          .TitleID = gift.title,
                          .ContentID = gift.title + 1,
                          .ItemImage = ImageLoader::LoadRewardedImageByName(gift.id),
                          .IsFree = IsGiftReady(),
                          .IsSoldOut = !IsGiftReady(),
                          .Price = ui::Text(kGiftPriceText)});
    }
    return products;
  }
  for (const Pack& pack : kPacks) {
    products.push_back({.ID = pack.id,
                        .TitleID = pack.title,
                        .ContentID = pack.title + 1,
                        .ItemImage = ImageLoader::LoadRewardedImageByName(pack.picture),
                        .IsLimited = pack.isLimited,
                        .Price = ui::Text(kPackPriceText)});
  }
  return products;
}

void UIStorePage::RefreshItem(StoreListType type) {
  productObjects.Assign(SetProduct(type));
  // Whole seconds: 7,500 ms left gives 7. The result is zero or less when the timer has already
  // run out.
  cooldown = static_cast<float>(engine::Now().msecsTo(Record().RewardedADTimer) / 1000);
  WriteCooldown();
  LoadingText = false;
}

void UIStorePage::Update() {
  // Asks the clock itself, so the dot is right even while the packs are listed.
  OffersUnreadDot = IsGiftReady();
  cooldown -= engine::DeltaTime();
  WriteCooldown();
}

void UIStorePage::WriteCooldown() {
  for (int i = 0; i < productObjects.size(); ++i) {
    // Picks out the gifts that were on cooldown at the last rebuild. Packs never have this mark,
    // so their price text is left alone.
    if (!productObjects.at(i).IsSoldOut) continue;
    StoreCommodityData gift = productObjects.at(i);
    gift.Price = cooldown > 0 ? ui::Text(kNotYetText) + " " + CooldownText(static_cast<qint64>(cooldown))
                              : ui::Text(kGiftPriceText);
    productObjects.Set(i, gift);
  }
}

void UIStorePage::OnClickItem(int index) {
  // A copy, because RewardedCallback replaces the whole list while it still holds a reference to
  // this ID.
  const StoreCommodityData product = productObjects.at(index);
  if (CurrentListType == DLC) {
    CacheData = product;
    isInfoShow = true;
  } else if (IsGiftReady()) {
    RewardedCallback(product.ID);
  } else {
    ShowFirmNotice(ui::Text(kNotYetText));
  }
}

// The gift comes with the cooldown that it starts, so no way of leaving the popup can lose it.
void UIStorePage::RewardedCallback(const QString& productID) {
  GameData& record = Record();
  // The counter wraps to zero on reaching the limit: with a limit of 5 it runs 1, 2, 3, 4, 0.
  if (++record.RewardedADCounter >= GlobalDefine::SkillGachaCount) record.RewardedADCounter = 0;
  // Must precede the handing out, which ends in RefreshItem: with the old timer the gifts would be
  // listed as ready again.
  record.RewardedADTimer = engine::Now().addSecs(static_cast<qint64>(GlobalDefine::RewardedADCooldown));
  if (productID == kRuneGift) {
    OnConfirmRewardedSkillGacha();
    ShowFirmNotice(ui::Text(kRunePackText));
  } else {
    OnConfirmRewardedCoin();
    ShowFirmNotice(ui::Text(kCoinsText, GlobalDefine::CoinsPerAD));
  }
}

void UIStorePage::OnConfirmRewardedSkillGacha() {
  core::ItemBagManager::Get().AddItem(kRunePack, 1);
  RefreshItem(CurrentListType);
}

void UIStorePage::OnConfirmRewardedCoin() {
  Player().AddCoin(GlobalDefine::CoinsPerAD);
  RefreshItem(CurrentListType);
}

void UIStorePage::OnClickBuy() {
  for (const Pack& pack : kPacks) {
    // A pack that is already open is passed over, so its trigger does not fire again.
    if (CacheData.value().ID != pack.id || Record().*pack.isOpen) continue;
    Player().InvokeTrigger(tables::TriggerType::SPECIAL, pack.trigger);
    Record().*pack.isOpen = true;
    core::SavePort::Get().SetSaveFlag();
  }
  // Stands outside the loop, so the notice also appears for a pack that was open before.
  // CheckDownload goes along as its callback.
  ui::Page<ui::TextPopUp>(UITAG::TextPopUp).Show(ui::Text(kPackOpenedText), CheckDownload, {}, true, true, true);
  OnClickCloseInfo();
}

void UIStorePage::CheckDownload() {
  // The hint is shown only while the record says that the assets have not been downloaded.
  if (!Record().isDownloadAsset) ui::Page(UITAG::DownloadHint).Show();
}

}  // namespace screens

#include "moc_ui_store_page.cpp"

/*
 * Fills the page from one row of the account profile table. Showing an account copies its row into
 * cacheData, brings the page up and then fills it, so the panels and the later equipment popup
 * read the same copy. Shares and equipment slots are listed as tables of member pointers, which
 * lets one loop or search handle them without naming the fields again. The audience analysis is
 * filled for all accounts, attributes and equipment for personal ones, and the account type also
 * picks the panel that opens first.
 */
#include "screens/social/ui_audience_profile.h"

#include <algorithm>

#include "core/global_define.h"
#include "engine/format.h"
#include "services/image_loader.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using services::ImageLoader;
using tables::SubscriberType;
using tables::Tables;
using Profile = tables::AccountProfileTableData;

constexpr std::pair<SubscriberType, float Profile::*> kShares[] = {{SubscriberType::Anti, &Profile::Anti},
                                                                   {SubscriberType::Tech, &Profile::Tech},
                                                                   {SubscriberType::Enterain, &Profile::Entertain},
                                                                   {SubscriberType::Knowledge, &Profile::Knowledge},
                                                                   {SubscriberType::Fan, &Profile::Fan},
                                                                   {SubscriberType::Donater, &Profile::Donater},
                                                                   {SubscriberType::Foodie, &Profile::Foodie},
                                                                   {SubscriberType::Normal, &Profile::Normal}};

// The name serves three ends: it labels the slot on the page, comes back from the page when the
// slot is clicked, and names the picture of an empty slot. Changing one breaks all three.
constexpr std::pair<const char*, int Profile::*> kSlots[] = {
    {"Weapon", &Profile::Weapon}, {"Armor", &Profile::Armor}, {"Accessory", &Profile::Accessory},
    {"Phone", &Profile::Phone},   {"Lens", &Profile::Lens},   {"PhoneAccessory", &Profile::PhoneAccessory}};

}  // namespace

TEMPLATE_TYPE(UIAudienceProfile);

void ShowProfile(int accountID) { ui::Page<UIAudienceProfile>(ui::UITAG::AudienceProfile).Show(accountID); }

void UIAudienceProfile::Show(int accountID) {
  cacheData = Tables()._AccountProfileTable.at(accountID);
  Show();
  Init(accountID);
}

void UIAudienceProfile::Init(int accountID) {
  const Profile& row = cacheData;
  // The popup starts closed, whatever an earlier profile left open.
  BlackBackground = false;
  BannerImage = ImageLoader::LoadBannerImage(row.BannerFileName);
  AvatarImage = ImageLoader::GetAvatarByID(accountID);
  Name = Tables().GetAccountText(accountID);
  Level = "LV." + QString::number(row.Level);
  Verified = row.IsVerified;
  FillAnalysis();
  IsPersonal = row.AccountType == tables::AccountType::Personal;
  SwitchPanel(IsPersonal ? Attribute : Analysis);
  if (!IsPersonal) return;
  Attributes.Assign({row.HP, row.ATK, row.DEF, row.INT, row.LUK, row.CHR, row.HUM});
  FillEquipment();
}

// Goes over the shares twice, since the fills need the largest one first. Shares of 40, 20 and 0
// give two rows, with fills of 1 and 0.5. Skipping shares of zero or less also keeps the division
// sound: a share that gets past the check is positive, so the largest is too.
void UIAudienceProfile::FillAnalysis() {
  TotalSubscriber = cacheData.TotalSubscriber;
  float largest = 0;
  for (const auto& [type, share] : kShares) largest = std::max(largest, cacheData.*share);
  std::vector<AudienceShare> rows;
  for (const auto& [type, share] : kShares) {
    const float percent = cacheData.*share;
    if (percent <= 0) continue;
    rows.push_back({core::GlobalDefine::GetSubscriberTypeLocalization(type), engine::FormatNumber(percent, u"f2") + '%',
                    percent / largest});
  }
  SubscriberRatio.Assign(std::move(rows));
}

// Each slot gets an entry, in the order of kSlots, whether or not something is worn there. A slot
// whose id finds no piece takes the picture named after the part and is marked empty.
void UIAudienceProfile::FillEquipment() {
  std::vector<ProfileSlot> worn;
  for (const auto& [part, id] : kSlots) {
    const auto* piece = Tables()._EquipmentTable.find(cacheData.*id);
    worn.push_back({part, ImageLoader::LoadEquipmentImageByName(piece ? piece->ImageName : part), !piece});
  }
  Equip.Assign(std::move(worn));
}

// A part name that matches no slot is looked up as id 0. When the lookup finds no piece, as for an
// empty slot, the popup stays as it was.
void UIAudienceProfile::OnClcikShowInfo(const QString& part) {
  const auto slot = std::ranges::find_if(kSlots, [&](const auto& entry) { return part == entry.first; });
  const auto* piece = Tables()._EquipmentTable.find(slot != std::end(kSlots) ? cacheData.*slot->second : 0);
  if (!piece) return;
  InfoIcon = ImageLoader::LoadEquipmentImageByName(piece->ImageName);
  InfoTitle = Tables().GetEquipmentContentText(piece->NameID);
  InfoContent = Tables().GetEquipmentContentText(piece->IntroID);
  BlackBackground = true;
}

}  // namespace screens

#include "moc_ui_audience_profile.cpp"

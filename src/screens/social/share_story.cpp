/*
 * Takes a photo through three states: None while one is chosen and decorated, Wait while its time
 * runs, Done until the claim. The player's record holds the shared story, so Show works out the
 * state from it and SwitchPanel rebuilds the scene and stickers. Until it is shared, the chosen
 * photo is known by its place in the gallery, afterwards by the table id in the record. Stickers
 * picked or removed meet in SetAdditionalShareReward, which rewrites the promised figures.
 */
#include "screens/social/share_story.h"

#include <algorithm>
#include <cmath>

#include "core/gallery_manager.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "engine/numbers.h"
#include "screens/home/ui_home_page.h"
#include "services/image_loader.h"
#include "services/resource_loader.h"
#include "ui/popups/text_pop_up.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::Record;
using engine::ToText;
using services::ImageLoader;
using tables::Tables;

constexpr int kTimeLeft = 167, kGoAndWinPhotos = 174, kDeletePhoto = 175;

const std::vector<int>& Photos() { return core::GalleryManager::Get().Gallery(); }
// `index` is a place in the gallery, which shifts when a photo is deleted; the gallery turns it
// into a table id.
const tables::ShareStoryTableData& PhotoAt(int index) { return Tables()._ShareStoryTable.at(Photos().at(index)); }
// Zero or negative once the story has ended.
qint64 MillisecondsLeft() { return engine::Now().msecsTo(Record().ShareStoryEndTime); }

QString Percent(float fraction) { return engine::FormatNumber(fraction * 100, engine::kAtMostHundredths) + "%"; }

// `bonus` is a fraction: 0.25 adds (+25%) after the amount, which itself stays unraised. Zero adds
// nothing.
QString WithBonus(int amount, float bonus) {
  return ToText(amount) + (bonus > 0 ? "<color=#6FB55F>(+" + Percent(bonus) + ")</color>" : QString());
}

QPointF PlaceOf(const std::optional<std::pair<float, float>>& stored) {
  return stored ? QPointF(stored->first, stored->second) : QPointF();
}

}  // namespace

TEMPLATE_TYPE(ShareStory);

void ShareStory::componentComplete() {
  UIControllerBasic::componentComplete();
  // A sticker can leave the canvas without a call from this page, so its tag is cleared here and
  // the bonus worked out again.
  tagObjectRoot->OnRemoved = [this](Sticker sticker) {
    (sticker == Sticker::Theme ? ThemeTag : ItemTag) = 0;
    SetAdditionalShareReward();
  };
}

void ShareStory::Show() {
  UIControllerBasic::Show();
  Init();
}

// A story can end while the page is closed; the end time in the record then leads straight to
// Done.
void ShareStory::Init() { SwitchPanel(Record().currentUseStory <= 0 ? None : MillisecondsLeft() > 0 ? Wait : Done); }

void ShareStory::Close() {
  CloseGalary();
  UIControllerBasic::Close();
}

// Closes one layer at a time, the gallery before the sticker picker, and the page only when
// neither is open.
void ShareStory::OnPressBackButton() {
  if (isGalaryShow) return CloseGalary();
  if (selectHashtagPanel->isSelectPanelShow) return selectHashtagPanel->CloseSelectHashtagPanel();
  UIControllerBasic::OnPressBackButton();
}

void ShareStory::Update() {
  if (pageStatus != Wait) return;
  const qint64 left = MillisecondsLeft();
  if (left <= 0) return SwitchPanel(Done);
  // A clock face: whole days are not shown.
  TimeRemaining = ui::Text(kTimeLeft) + "\n" + QTime(0, 0).addSecs(static_cast<int>(left / 1000)).toString("hh:mm:ss");
  Progress = core::Player().GetShareStoryProgress();
}

// The order matters. SharePanel falls first, so that sticker changes made here don't price a photo
// of the gallery. The old stickers go before the record's are put back, and pageStatus is already
// set when SetDrops reads it. None stops early, as there is no shared photo to look up.
void ShareStory::SwitchPanel(ShareStoryStatus status) {
  pageStatus = status;
  SharePanel = false;
  tagObjectRoot->Remove(Sticker::Item);
  tagObjectRoot->Remove(Sticker::Theme);
  ItemTag = 0;
  ThemeTag = 0;
  if (status == None) return;
  const Photo& photo = Tables()._ShareStoryTable.at(Record().currentUseStory);
  ReConstructPreviousScene(photo);
  status == Wait ? ShowWait(photo) : ShowResult();
}

// WaitingTime is in minutes. With 120 in all and 90 left, 30 have elapsed, and a promise of 240
// coins shows 240 / 120 * 30 = 60. The closing Update fills in the clock at once, or moves on to
// Done if the time has just run out.
void ShareStory::ShowWait(const Photo& photo) {
  const int elapsed = photo.WaitingTime - engine::RoundToEven(static_cast<float>(MillisecondsLeft() / 60'000.0));
  const auto soFar = [&](float total) { return ToText(engine::RoundToEven(total / photo.WaitingTime * elapsed)); };
  Subscriber = soFar(photo.Subscriber);
  Coin = soFar(photo.Coin);
  SetDrops(photo);
  Update();
}

void ShareStory::ShowResult() {
  // Kept until the claim, so that OnClickResult hands in the same drops that are shown here.
  PredictData = core::Player().PredictShareStoryResult();
  // What the claim pays.
  const core::ShareStoryPayout payout = core::Player().GetShareStoryPayout();
  Subscriber = ToText(payout.subscribers);
  Coin = ToText(payout.coin);
  SetDrops(PredictData);
}

// An id of 0 or less means no such drop. In the Done state the chance stays empty, because the
// drops passed in are the result.
void ShareStory::SetDrops(const Photo& drops) {
  const auto chance = [this](float probability) { return pageStatus == Done ? QString() : Percent(probability); };
  std::vector<ShareDrop> shown;
  if (drops.ItemID > 0) shown.push_back({ImageLoader::LoadItemImage(drops.ItemID), chance(drops.ItemProbability)});
  if (drops.EquipmentID > 0) {
    shown.push_back({ImageLoader::LoadEquipmentImage(drops.EquipmentID), chance(drops.EquipmentProbability)});
  }
  Drops.Assign(std::move(shown));
}

// Each sticker is put on the canvas before it is moved to its stored place. An id of 0 or less
// means that the story was shared without it.
void ShareStory::ReConstructPreviousScene(const Photo& photo) {
  const core::GameData& record = Record();
  SetShareStoryBackgroundPrefab(photo.PrefabName);
  if (record.ShareStoryAdditionItem > 0) {
    SetItemTag(record.ShareStoryAdditionItem);
    tagObjectRoot->SetPosition(Sticker::Item, PlaceOf(record.ShareStoryAdditionItemPos));
  }
  if (record.ShareStoryAdditionHashtag > 0) {
    SetThemeTag(record.ShareStoryAdditionHashtag);
    tagObjectRoot->SetPosition(Sticker::Theme, PlaceOf(record.ShareStoryAdditionHashtagPos));
  }
}

// Deleting the scene also clears the QPointer, so the delete in SetShareStoryBackgroundPrefab
// later meets null and does nothing.
void ShareStory::ResetPageAfterResult() {
  SwitchPanel(None);
  delete scene_;
}

void ShareStory::SetShareStoryBackgroundPrefab(const QString& name) {
  delete scene_;
  scene_ = view::Instantiate(services::ResourceLoader::LoadBattleSceneUI(name), sceneRoot);
}

void ShareStory::OnClickGalary() {
  isGalaryShow = true;
  UpdateGalary();
}

// A waiting time of 150 minutes reads 2H30M. A gallery that holds more than its slots shows no
// empty ones, rather than a negative count.
void ShareStory::UpdateGalary() {
  std::vector<GalleryPrefab> cards;
  for (int id : Photos()) {
    const Photo& photo = Tables()._ShareStoryTable.at(id);
    cards.push_back({.Background = ImageLoader::LoadShareStoryImage(photo.ThumbnailImageName),
                     .WaitingTime = engine::Format("{0}H{1}M", photo.WaitingTime / 60, photo.WaitingTime % 60),
                     .Coin = ToText(photo.Coin),
                     .Subscriber = ToText(photo.Subscriber),
                     .HotObject = photo.Rarity == tables::PhotoRarity::Hot,
                     .HighlightObject = photo.Rarity == tables::PhotoRarity::Highlight});
  }
  Gallery.Assign(std::move(cards));
  EmptySlots = std::max(0, Record().ShareStoryGalleryMaxSlot - Gallery.size());
}

void ShareStory::OnSelectShareStory(int index) {
  // While a story is running or unclaimed, the gallery can be looked through but not chosen from.
  if (pageStatus != None) return;
  const Photo& photo = PhotoAt(index);
  SetShareStoryBackgroundPrefab(photo.PrefabName);
  SetSharePanel(photo);
  currentSelectIndex = index;
  CloseGalary();
}

void ShareStory::SetSharePanel(const Photo& photo) {
  Subscriber = ToText(photo.Subscriber);
  Coin = ToText(photo.Coin);
  SetDrops(photo);
  SharePanel = true;
}

void ShareStory::OnClickDeletePhoto(int index) {
  ui::AskQuestion(ui::Text(kDeletePhoto), Guard([this, index] { ConfirmDeletePhoto(index); }));
}

// Both checks compare places from before the removal, so they must precede RemovePhoto. With photo
// 3 chosen, deleting 1 makes it 2; deleting 3 itself takes its scene and stickers off the page.
void ShareStory::ConfirmDeletePhoto(int deleteIndex) {
  if (SharePanel && currentSelectIndex == deleteIndex) ResetPageAfterResult();
  // The photo on show moves up with those behind the deleted one.
  if (deleteIndex < currentSelectIndex) currentSelectIndex = currentSelectIndex - 1;
  core::GalleryManager::Get().RemovePhoto(deleteIndex);
  UpdateGalary();
}

// The home page switches its tab without waiting for the answer; only a confirmation opens the
// stage selection.
void ShareStory::OnClickEmptyPhoto() {
  ui::AskQuestion(ui::Text(kGoAndWinPhotos), OnConfirmToStageSelect);
  HomePage().SwitchButton(ui::UITAG::LiveStreaming);
}

void ShareStory::OnConfirmToStageSelect() { ui::Page(ui::UITAG::StageSelect).Show(); }

void ShareStory::ShowSelectItemPanel() {
  selectHashtagPanel->ShowItems([this](int id) { SetItemTag(id); });
}

void ShareStory::ShowSelectThemePanel() {
  selectHashtagPanel->ShowThemes([this](int id) { SetThemeTag(id); });
}

void ShareStory::SetItemTag(int itemID) {
  ItemTag = itemID;
  tagObjectRoot->SetItemTag(itemID);
  SetAdditionalShareReward();
}

// The picker hands over the id of an item, but ThemeTag keeps that item's HashtagID.
void ShareStory::SetThemeTag(int itemID) {
  const tables::ItemTableData& theme = Tables()._ItemTable.at(itemID);
  ThemeTag = theme.HashtagID;
  tagObjectRoot->SetThemeTag(theme);
  SetAdditionalShareReward();
}

// Does nothing without a chosen photo, since currentSelectIndex then stands for none. A sticker
// that the bag no longer holds counts as 0. If one coin becomes 1.2, the bonus is 0.2 and shows as
// +20%.
void ShareStory::SetAdditionalShareReward() {
  if (!SharePanel) return;
  // The bonuses as the payout applies them, from what they make of one coin and one subscriber.
  const auto held = [](int tag) { return core::ItemBagManager::Get().CheckItemQuantity(tag) > 0 ? tag : 0; };
  const core::ShareStoryAmounts raised = core::RaiseByStickers({1, 1}, {held(ThemeTag), held(ItemTag)});
  const Photo& photo = PhotoAt(currentSelectIndex);
  Subscriber = WithBonus(photo.Subscriber, raised.subscribers - 1);
  Coin = WithBonus(photo.Coin, raised.coin - 1);
}

// ShareStory must run before SwitchPanel, which takes the stickers off the canvas and then reads
// the shared photo from the record.
void ShareStory::OnClickShare() {
  if (!SharePanel) return;
  core::Player().ShareStory(currentSelectIndex, ThemeTag, ItemTag, tagObjectRoot->PositionOf(Sticker::Item),
                            tagObjectRoot->PositionOf(Sticker::Theme));
  SwitchPanel(Wait);
}

void ShareStory::OnClickResult() {
  // The claim resets the page to None, so a second tap stops here and doesn't claim twice.
  if (pageStatus != Done) return;
  core::Player().CompleteShareStory(PredictData);
  ResetPageAfterResult();
}

}  // namespace screens

#include "moc_share_story.cpp"

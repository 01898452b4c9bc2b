/*
 * Keeps the stickers of a picture in a map by kind, and lets the player drag them about or drop
 * them on the bin. The setters build a view and pass it to Place, which removes the former sticker
 * of that kind. The gesture callbacks share CurrentCacheObject, the held sticker, and
 * isRemoveMode: dragging updates the mode, and the next press or release event acts on it.
 */
#include "screens/battle/sticker_canvas.h"

#include <QImageReader>
#include <QQmlFile>

#include "engine/resources.h"
#include "engine/view/window.h"
#include "screens/battle/ui_hashtag_tag.h"
#include "services/image_loader.h"

namespace screens {
namespace {

// Where the chips first appear: clear of each other and of the pictures, which start in the middle.
constexpr QPointF kBattleTagPosition(0, 480);
constexpr QPointF kThemePosition(0, 310);
// For a picture that finds the other one in the middle.
constexpr QPointF kBesideMiddle(370, 0);
constexpr qreal kPictureScale = 1.5;

bool ShowsBin(Sticker sticker) { return sticker == Sticker::Theme || sticker == Sticker::Item; }

}  // namespace

TEMPLATE_TYPE(StickerCanvas);

StickerCanvas::StickerCanvas() {
  OnPressCallback = [this](bool press, QQuickItem* view) { OnHashtagPressed(press, view); };
  OnDragCallback = [this](QPointF position) { OnDragPressed(position); };
}

void StickerCanvas::SetBattleTag(int levelID) {
  UIHashtag_tag* chip = UIHashtag_tag::Create(this);
  chip->SetText(levelID);
  chip->color = HashtagColor(levelID);
  Place(Sticker::BattleTag, chip, kBattleTagPosition);
}

void StickerCanvas::SetThemeTag(const tables::ItemTableData& theme) {
  UIHashtag_tag* chip = UIHashtag_tag::Create(this);
  chip->SetItemText(theme.NameID);
  chip->color = HashtagColor(theme.HashtagID);
  Place(Sticker::Theme, chip, kThemePosition);
}

void StickerCanvas::SetItemTag(int itemID) {
  PlacePicture(Sticker::Item, services::ImageLoader::LoadItemImage(itemID));
}
void StickerCanvas::SetDoubling(const QUrl& icon) { PlacePicture(Sticker::Doubling, icon); }

void StickerCanvas::PlacePicture(Sticker sticker, const QUrl& picture) {
  const QUrl source = engine::FindResource("UIComponent/Stickers/PictureSticker.qml");
  // The reader takes a path, not a URL, and gets the size without decoding the picture. At scale
  // 1.5, a picture of 200 by 100 is shown at 300 by 150.
  const QSizeF size = QImageReader(QQmlFile::urlToLocalFileOrQrc(picture)).size() * kPictureScale;
  const QVariantMap look{{"source", picture}, {"width", size.width()}, {"height", size.height()}};
  const Sticker other = sticker == Sticker::Item ? Sticker::Doubling : Sticker::Item;
  // The middle counts as taken when the other picture's offsets add up to less than half the new
  // width. For a width of 300, another at (100, 40) gives 140 < 150, so the new one goes beside
  // it.
  const bool isTaken = stickers_.contains(other) && PositionOf(other).manhattanLength() < size.width() / 2;
  Place(sticker, view::Instantiate<view::Element>(source, this, look), isTaken ? kBesideMiddle : QPointF());
}

void StickerCanvas::Place(Sticker sticker, view::Element* view, QPointF position) {
  Remove(sticker);
  // SetPosition looks the view up in the map, so it has to be entered first.
  stickers_[sticker] = view;
  SetPosition(sticker, position);
}

void StickerCanvas::Remove(Sticker sticker) {
  const auto removed = stickers_.extract(sticker);
  if (!removed) return;
  removed.mapped()->setVisible(false);
  removed.mapped()->Destroy();
  // Forgetting a held sticker matters: SetRemoveMode looks it up in the map with at(), which would
  // throw once it is gone.
  if (CurrentCacheObject == sticker) CurrentCacheObject.reset();
}

QPointF StickerCanvas::PositionOf(Sticker sticker) const {
  if (!stickers_.contains(sticker)) return {};
  const QQuickItem& view = *stickers_.at(sticker);
  // The inverse of SetPosition. On a canvas 1000 wide, a view 200 wide at x = 500 is 500 - 400 =
  // 100 right of the middle.
  return {view.x() + (view.width() - width()) / 2, (height() - view.height()) / 2 - view.y()};
}

void StickerCanvas::SetPosition(Sticker sticker, QPointF position) {
  QQuickItem& view = *stickers_.at(sticker);
  view.setPosition({(width() - view.width()) / 2 + position.x(), (height() - view.height()) / 2 - position.y()});
}

void StickerCanvas::OnHashtagPressed(bool press, QQuickItem* view) {
  // The sticker held until this event is taken out before the loop looks for the new one. A view
  // that matches no sticker leaves none held.
  const std::optional<Sticker> dropped = std::exchange(CurrentCacheObject, std::nullopt);
  for (const auto& [sticker, element] : stickers_) {
    if (element == view) CurrentCacheObject = sticker;
  }
  Dragging = press;
  BinShown = CurrentCacheObject && ShowsBin(*CurrentCacheObject);
  // Read before the mode is cleared below, so that one drop on the bin removes one sticker.
  const bool removes = dropped && isRemoveMode;
  isRemoveMode = false;
  if (!removes) return;
  Remove(*dropped);
  engine::Call(OnRemoved, *dropped);
}

// The bin's place takes any sticker, also one for which the bin stays hidden.
void StickerCanvas::OnDragPressed(QPointF position) {
  const QPointF at = trashCan->mapFromItem(view::Window::Get().Canvas(), position);
  SetRemoveMode(at.x() > 0 && at.x() < trashCan->width() && at.y() > 0 && at.y() < trashCan->height());
}

void StickerCanvas::SetRemoveMode(bool remove) {
  // Runs on every drag step, but passes only when the sticker enters or leaves the bin. Without
  // this, a second step over the bin would save the scale 0, and the sticker could not grow back.
  if (remove == isRemoveMode || !CurrentCacheObject) return;
  isRemoveMode = remove;
  // The kinds without a bin keep their size over its place, though the mode is already set and a
  // drop there removes them.
  if (!ShowsBin(*CurrentCacheObject)) return;
  QQuickItem& view = *stickers_.at(*CurrentCacheObject);
  if (remove) CacheObjectScale = view.scale();
  view.setScale(remove ? 0 : CacheObjectScale);
}

}  // namespace screens

#include "moc_sticker_canvas.cpp"

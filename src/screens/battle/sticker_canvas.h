// The stickers on a picture, at most one of each kind, and the bin that removes them. Its template is
// Stickers/StickerBoard.qml; disable it to freeze the stickers.
#pragma once

#include <map>
#include <optional>

#include "tables/goods_rows.h"
#include "ui/image_gesture_control.h"

namespace screens {

enum class Sticker { BattleTag, Theme, Item, Doubling };

class StickerCanvas : public ui::ImageGestureControl {
  Q_OBJECT
  PAGE_STATE(QQuickItem*, trashCan)
  // A sticker is held: the page hides its buttons.
  PAGE_STATE(bool, Dragging)
  PAGE_STATE(bool, BinShown)
  // The held sticker is over the bin.
  PAGE_STATE(bool, isRemoveMode)

 public:
  StickerCanvas();

  // Each replaces the sticker of its kind.
  void SetBattleTag(int levelID);
  void SetThemeTag(const tables::ItemTableData& theme);
  void SetItemTag(int itemID);
  void SetDoubling(const QUrl& icon);

  void Remove(Sticker sticker);
  // From the middle of the picture, with y growing upward as the record keeps it; (0, 0) for an absent sticker.
  QPointF PositionOf(Sticker sticker) const;
  void SetPosition(Sticker sticker, QPointF position);

  // The player has dropped that sticker on the bin, and it is gone.
  std::function<void(Sticker sticker)> OnRemoved;

 private:
  void Place(Sticker sticker, view::Element* view, QPointF position);
  void PlacePicture(Sticker sticker, const QUrl& picture);
  void OnHashtagPressed(bool press, QQuickItem* view);
  void OnDragPressed(QPointF position);
  void SetRemoveMode(bool remove);

  std::map<Sticker, view::Element*> stickers_;
  std::optional<Sticker> CurrentCacheObject;
  qreal CacheObjectScale = 1;
};

}  // namespace screens

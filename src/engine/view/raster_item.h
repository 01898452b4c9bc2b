// An item that paints itself into a picture as fine as the window needs, and only when it is about to be drawn.
#pragma once

#include <QImage>
#include <QQuickItem>

// A property of a `RasterItem` whose change runs `React`.
#define RASTER_PROPERTY(Type, Name, React, ...)                              \
  Q_PROPERTY(Type Name MEMBER Name##_ WRITE set_##Name NOTIFY Name##Changed) \
 public:                                                                     \
  Q_SIGNAL void Name##Changed();                                             \
  void set_##Name(const Type& value) {                                       \
    if (Name##_ == value) return;                                            \
    Name##_ = value;                                                         \
    React();                                                                 \
    Name##Changed();                                                         \
  }                                                                          \
                                                                             \
 protected:                                                                  \
  Type Name##_{__VA_ARGS__};

namespace view {

class RasterItem : public QQuickItem {
  Q_OBJECT
  // Extra sharpness, for an item that is shown scaled up.
  RASTER_PROPERTY(qreal, detail, Redraw, 1)

 public:
  RasterItem() { setFlag(ItemHasContents); }
  ~RasterItem() override;
  void Redraw();

  // Frees the pictures of hidden items, the longest hidden first, until they hold no more than this.
  static void TrimHidden(int pixels);

 protected:
  // The part of the item that `Paint` covers.
  virtual QRectF PaintedRect() const = 0;
  virtual QImage Paint(QSize pixels) = 0;

  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void Shelve();
  void Unshelve();

  QSize painted_;
  int shelvedPixels_ = 0;
};

}  // namespace view

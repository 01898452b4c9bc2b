// A picture, vector or not, drawn sharp at whatever size it is given.
#pragma once

#include <QColor>
#include <QUrl>

#include "engine/view/raster_item.h"

namespace view {

class Picture : public RasterItem {
  Q_OBJECT

 public:
  enum Fill { Fit, Crop, Stretch };
  Q_ENUM(Fill)

  // Empty for none. A relative address starts at assets/, as in "ItemIcon/Item_Coin.svg".
  RASTER_PROPERTY(QUrl, source, Resolve)
  RASTER_PROPERTY(Fill, fill, Redraw, Fit)
  RASTER_PROPERTY(qreal, radius, Redraw)
  RASTER_PROPERTY(bool, gray, Redraw)
  RASTER_PROPERTY(bool, mirror, Redraw)
  // Laid over the picture's own shape. Each change paints it anew: to flash, fade a tinted copy in and out.
  RASTER_PROPERTY(QColor, tint, Redraw, Qt::transparent)

 protected:
  QRectF PaintedRect() const override { return path_.isEmpty() ? QRectF() : boundingRect(); }
  QImage Paint(QSize pixels) override;

 private:
  void Resolve();

  QString path_;
};

// The picture at `source`, as large as fits `pixels`; null when it cannot be read.
QImage LoadPicture(const QUrl& source, QSize pixels);

}  // namespace view

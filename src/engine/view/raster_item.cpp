#include "engine/view/raster_item.h"

#include <QSGImageNode>
#include <QtMath>

#include "engine/view/window.h"

namespace view {
namespace {

// Items rarely sit on whole pixels. In a small window, painting them finer keeps their edges crisp.
constexpr qreal kLeastPixelsPerUnit = 0.62;
constexpr int kMostPixels = 4096;

}  // namespace

void RasterItem::Redraw() {
  painted_ = {};
  update();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  auto* image = static_cast<QSGImageNode*>(node);
  // Qt asks hidden items too; they are painted when they next show.
  if (!isVisible()) {
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    return node;
  }
  const QRectF rect = PaintedRect();
  if (rect.isEmpty()) {
    delete node;
    return nullptr;
  }
  const qreal scale = std::max(Window::Get().PixelsPerUnit(), kLeastPixelsPerUnit) * detail_;
  const QSize pixels(std::min(qCeil(rect.width() * scale), kMostPixels),
                     std::min(qCeil(rect.height() * scale), kMostPixels));
  if (!image || pixels != painted_) {
    delete image;
    image = window()->createImageNode();
    image->setOwnsTexture(true);
    image->setFiltering(QSGTexture::Linear);
    image->setTexture(window()->createTextureFromImage(Paint(pixels), QQuickWindow::TextureCanUseAtlas));
    image->setSourceRect(QRect({}, pixels));
    painted_ = pixels;
  }
  image->setRect(rect);
  return image;
}

}  // namespace view

#include "moc_raster_item.cpp"

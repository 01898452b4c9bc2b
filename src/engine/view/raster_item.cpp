#include "engine/view/raster_item.h"

#include <QSGImageNode>
#include <QtMath>
#include <deque>

#include "engine/view/window.h"

namespace view {
namespace {

// Items rarely sit on whole pixels. In a small window, painting them finer keeps their edges crisp.
constexpr qreal kLeastPixelsPerUnit = 0.5;
constexpr int kMostPixels = 4096;

// Hidden items keep their pictures until later ones need the room. The longest hidden comes first.
constexpr int kShelfPixels = 2'200'000;
std::deque<RasterItem*> shelf;
int pixelsOnShelf = 0;

}  // namespace

RasterItem::~RasterItem() { Unshelve(); }

void RasterItem::Redraw() {
  painted_ = {};
  update();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemVisibleHasChanged) return;
  Unshelve();
  isVisible() ? update() : Shelve();
}

void RasterItem::Shelve() {
  if (painted_.isEmpty()) return;
  shelf.push_back(this);
  pixelsOnShelf += shelvedPixels_ = painted_.width() * painted_.height();
  TrimHidden(kShelfPixels);
}

void RasterItem::TrimHidden(int pixels) {
  while (pixelsOnShelf > pixels) {
    shelf.front()->Redraw();
    shelf.front()->Unshelve();
  }
}

void RasterItem::Unshelve() {
  if (shelvedPixels_ > 0) shelf.erase(std::ranges::find(shelf, this));
  pixelsOnShelf -= std::exchange(shelvedPixels_, 0);
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  auto* image = static_cast<QSGImageNode*>(node);
  // Qt asks hidden items too; they are painted when they next show.
  if (!isVisible() && !painted_.isEmpty()) return node;
  const QRectF rect = isVisible() ? PaintedRect() : QRectF();
  if (rect.isEmpty()) {
    painted_ = {};
    delete node;
    return nullptr;
  }
  const qreal scale = std::max(Window::Get().PixelsPerUnit(), kLeastPixelsPerUnit) * detail_;
  const QSize pixels(std::min(qCeil(rect.width() * scale), kMostPixels),
                     std::min(qCeil(rect.height() * scale), kMostPixels));
  if (!image || pixels != painted_) {
    // What is scrolled out of sight is painted in the time that later frames have to spare.
    const bool inSight = mapRectToScene(rect).intersects(QRectF({}, window()->size()));
    if (!inSight && !Window::Get().HasTimeToSpare()) {
      update();
      return node;
    }
    delete image;
    const QImage picture = Paint(pixels);
    if (picture.isNull()) return nullptr;
    image = window()->createImageNode();
    image->setOwnsTexture(true);
    image->setFiltering(QSGTexture::Linear);
    image->setTexture(window()->createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas));
    image->setSourceRect(picture.rect());
    painted_ = pixels;
  }
  QRectF covered(0, 0, rect.width() * image->sourceRect().width() / pixels.width(),
                 rect.height() * image->sourceRect().height() / pixels.height());
  covered.moveCenter(rect.center());
  image->setRect(covered);
  return image;
}

}  // namespace view

#include "moc_raster_item.cpp"

#include "engine/view/picture.h"

#include <QCache>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQmlFile>

#include "engine/resources.h"
#include "engine/view/page_state.h"

namespace view {
namespace {

constexpr qsizetype kCacheBytes = 8 << 20;

QString PathOf(const QUrl& source) {
  return source.isRelative() ? engine::ResourcePath(source.path()) : QQmlFile::urlToLocalFileOrQrc(source);
}

QImage Read(const QString& path, QSize pixels, Qt::AspectRatioMode mode) {
  static QCache<QString, QImage> cache(kCacheBytes);
  const QString key = QString("%1 %2 %3 ").arg(pixels.width()).arg(pixels.height()).arg(mode) + path;
  if (const QImage* cached = cache.object(key)) return *cached;
  QImageReader reader(path);
  reader.setScaledSize(reader.size().scaled(pixels, mode).expandedTo({1, 1}));
  const QImage image = reader.read();
  if (image.isNull()) engine::LogError("The picture cannot be read: " + path);
  cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

void MakeGray(QImage& image) {
  auto* pixel = reinterpret_cast<QRgb*>(image.bits());
  for (const QRgb* end = pixel + image.width() * image.height(); pixel != end; ++pixel) {
    const int gray = qGray(*pixel);
    *pixel = qRgba(gray, gray, gray, qAlpha(*pixel));
  }
}

}  // namespace

TEMPLATE_TYPE(Picture);

QImage LoadPicture(const QUrl& source, QSize pixels) { return Read(PathOf(source), pixels, Qt::KeepAspectRatio); }

void Picture::Resolve() {
  path_ = source_.isEmpty() ? QString() : PathOf(source_);
  if (!source_.isEmpty() && !QFile::exists(path_)) {
    engine::LogError("The picture is missing: " + source_.toString());
    path_.clear();
  }
  Redraw();
}

QImage Picture::Paint(QSize pixels) {
  constexpr Qt::AspectRatioMode kModes[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio};
  const QImage picture = Read(path_, pixels, kModes[fill_]);
  const QPoint corner((pixels.width() - picture.width()) / 2, (pixels.height() - picture.height()) / 2);

  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  if (radius_ > 0 && !picture.isNull()) {
    const qreal radius = radius_ * pixels.width() / width();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture);
    painter.setBrushOrigin(corner);
    painter.drawRoundedRect(image.rect() & picture.rect().translated(corner), radius, radius);
  } else {
    painter.drawImage(corner, picture);
  }
  if (tint_.alpha() > 0) {
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(image.rect(), tint_);
  }
  painter.end();
  if (gray_) MakeGray(image);
  return mirror_ ? image.mirrored(true, false) : image;
}

}  // namespace view

#include "moc_picture.cpp"

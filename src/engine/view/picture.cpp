/*
 * Reads pictures at the size they will be shown and applies an item's effects to its own copy.
 * `Read` works out scaling and cropping and asks a shared cache first; on a miss the file is
 * decoded, in parallel bands if it is a large vector picture. Setting a source runs `Resolve`,
 * which settles the path that `PaintedRect` and `Paint` later rely on.
 */
#include "engine/view/picture.h"

#include <QCache>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlFile>
#include <QThread>
#include <future>

#include "engine/resources.h"
#include "engine/view/page_state.h"

namespace view {
namespace {

constexpr qsizetype kCacheBytes = 2 << 20;
// The cache is for icons and effects, which come again and again; one photo would push out dozens of them.
constexpr qsizetype kLargestCachedBytes = 800 << 10;
constexpr int kPixelsPerBand = 120'000;

QString PathOf(const QUrl& source) {
  return source.isRelative() ? engine::ResourcePath(source.path()) : QQmlFile::urlToLocalFileOrQrc(source);
}

QImage ReadPart(const QString& path, QSize whole, QRect part) {
  QImageReader reader(path);
  reader.setScaledSize(whole);
  if (part.size() != whole) reader.setScaledClipRect(part);
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Painting a large vector picture takes several frames, so each core paints a band of it.
QImage ReadInBands(const QString& path, QSize whole, QRect part) {
  // A part of 1200 by 500 holds 600,000 pixels and gets up to 5 bands; under 240,000 the count
  // stays below 2 and one read does it.
  const int count = std::min(part.width() * part.height() / kPixelsPerBand, QThread::idealThreadCount());
  if (count < 2 || !path.endsWith(".svg")) return ReadPart(path, whole, part);
  QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
  std::vector<std::future<bool>> bands;
  for (int i = 0; i < count; ++i) {
    const int top = part.height() * i / count, height = part.height() * (i + 1) / count - top;
    // `scanLine` may detach the image, so it runs here and not in the tasks, each of which writes
    // its own rows only.
    bands.push_back(std::async(std::launch::async, [=, rows = image.scanLine(top)] {
      const QImage band = ReadPart(path, whole, {part.x(), part.y() + top, part.width(), height});
      std::copy_n(band.constBits(), band.sizeInBytes(), rows);
      return !band.isNull();
    }));
  }
  return std::ranges::all_of(bands, &std::future<bool>::get) ? image : QImage();
}

// No larger than `pixels`: what `mode` makes overflow is cut off.
QImage Read(const QString& path, QSize pixels, Qt::AspectRatioMode mode) {
  static QCache<QString, QImage> cache(kCacheBytes);
  const QString key = QString("%1 %2 %3 ").arg(pixels.width()).arg(pixels.height()).arg(mode) + path;
  if (const QImage* cached = cache.object(key)) return *cached;
  const QSize whole = QImageReader(path).size().scaled(pixels, mode).expandedTo({1, 1});
  // With cropping, a 400 by 200 picture asked for at 100 by 100 scales to 200 by 100; `cut` is
  // then 50 and 0, which keeps the middle.
  const QSize size = whole.boundedTo(pixels), cut = (whole - size) / 2;
  const QImage image = ReadInBands(path, whole, {QPoint(cut.width(), cut.height()), size});
  if (image.isNull()) engine::LogError("The picture cannot be read: " + path);
  // A null image counts 0 bytes and is cached too, so a failed read is neither repeated nor logged
  // again while its entry stays.
  if (image.sizeInBytes() <= kLargestCachedBytes) cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

void RoundCorners(QImage& image, qreal radius) {
  QPainterPath corners;
  // Under the path's odd-even fill the two shapes cancel where they overlap, which leaves just the
  // four corners to erase.
  corners.addRect(image.rect());
  corners.addRoundedRect(image.rect(), radius, radius);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  painter.fillPath(corners, Qt::black);
}

void Tint(QImage& image, const QColor& color) {
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.fillRect(image.rect(), color);
}

void MakeGray(QImage& image) {
  // `bits` detaches the image first, so the cached original keeps its colours.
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
    // With no path `PaintedRect` is empty, so nothing is drawn.
    path_.clear();
  }
  Redraw();
}

QImage Picture::Paint(QSize pixels) {
  constexpr Qt::AspectRatioMode kModes[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio};
  QImage image = Read(path_, pixels, kModes[fill_]);
  if (image.isNull()) return image;
  // The radius is in item units: 10 on an item 100 wide, painted 200 pixels wide, becomes 20.
  if (radius_ > 0) RoundCorners(image, radius_ * pixels.width() / width());
  if (tint_.alpha() > 0) Tint(image, tint_);
  if (gray_) MakeGray(image);
  return mirror_ ? image.mirrored(true, false) : image;
}

}  // namespace view

#include "moc_picture.cpp"

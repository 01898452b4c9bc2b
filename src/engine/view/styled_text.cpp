/*
 * Lays out marked-up text, fits it to the item's room and paints it into an image. `Restyle`
 * parses the text and measures it without a width limit; `Fit` then wraps, shrinks or elides it if
 * that does not fit. Both work through `LayOutLines`, which leaves its result in `layout_`,
 * `content_` and `fittedSize_`. `Paint` comes later and draws from these without laying out again,
 * so they must always describe the same text.
 */
#include "engine/view/styled_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include "engine/view/page_state.h"
#include "engine/view/picture.h"

namespace view {
namespace {

constexpr qreal kUnbounded = 1e6;
constexpr int kOutlineStamps = 16;
// An unseen em dash keeps an emoji's room: a blank would hang over the end of its line instead of wrapping.
constexpr QChar kEmojiRoom{0x2014};

QFont MakeFont(int size, bool bold, bool glyph) {
  QFont font;
  const char* chinese = Lettering::Get().IsSimplifiedChinese() ? "Noto Sans CJK SC" : "Noto Sans CJK TC";
  font.setFamilies(glyph ? QStringList{"Material Icons"} : QStringList{"Inter", chinese, "Noto Color Emoji"});
  // Qt refuses a pixel size of 0 or less.
  font.setPixelSize(std::max(size, 1));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

// `room` may be negative: centred text 20 wider than its item starts at -10 and spills evenly over
// both sides.
qreal Offset(qreal room, int align, int centre, int end) { return align & centre ? room / 2 : align & end ? room : 0; }

QImage WithOutline(const QImage& letters, const QColor& color, qreal width) {
  QImage outlined(letters.size(), letters.format());
  outlined.fill(Qt::transparent);
  QPainter painter(&outlined);
  // Stamps the letters at 16 points of a circle of radius `width`, recolours the stamps while
  // keeping their alpha, then draws the letters themselves on top.
  for (int i = 0; i < kOutlineStamps; ++i) {
    const qreal angle = 2 * M_PI * i / kOutlineStamps;
    painter.drawImage(QPointF(qCos(angle), qSin(angle)) * width, letters);
  }
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(outlined.rect(), color);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.drawImage(0, 0, letters);
  return outlined;
}

}  // namespace

TEMPLATE_TYPE(StyledText);

void StyledText::componentComplete() {
  RasterItem::componentComplete();
  Restyle();
}

void StyledText::geometryChange(const QRectF& now, const QRectF& before) {
  RasterItem::geometryChange(now, before);
  // `Fit` sets the implicit height, which moves the height of an item that was given none;
  // `heightValid` keeps that from starting another fit.
  const bool matters =
      now.width() != before.width() || (minSize_ > 0 && heightValid() && now.height() != before.height());
  if (isComponentComplete() && matters) Fit();
}

void StyledText::Restyle() {
  // Calls made before the component is complete are dropped; `componentComplete` makes the first
  // that counts.
  if (!isComponentComplete()) return;
  styled_ = engine::ParseMarkup(ShownText());
  // One character replaces one, so the positions of spans and emoji still hold.
  blanked_ = QString(styled_.plain).replace('\n', QChar::LineSeparator);
  if (!glyph_) emoji_ = Lettering::Get().ParseEmoji(blanked_);
  for (const EmojiPlace& place : emoji_) blanked_[place.pos] = kEmojiRoom;
  LayOutLines(blanked_, size_, kUnbounded);
  // A known name turns into a single glyph about as wide as the size. An unknown one is laid out
  // as letters, so at size 24 a width over 36 gives it away.
  if (glyph_ && content_.width() > 1.5 * size_) engine::LogError("The icon font has no glyph named " + styled_.plain);
  natural_ = content_;
  isNatural_ = true;
  elided_ = false;
  // This can change the width and so run `Fit` at once through `geometryChange`; the natural size
  // and both flags have to be set by then.
  setImplicitWidth(natural_.width());
  Fit();
  Redraw();
}

void StyledText::Fit() {
  // The extra half unit keeps text that is given exactly its own width from wrapping through
  // rounding.
  const qreal room = widthValid() && width() > 0 && !glyph_ ? width() + 0.5 : kUnbounded;
  const auto tooManyLines = [&] { return maxLines_ > 0 && LineCount() > maxLines_; };
  const auto tooLarge = [&] {
    return tooManyLines() || (minSize_ > 0 && heightValid() && content_.height() > height() + 1);
  };
  // The natural layout stands as long as it fits. After any other, the text is laid out again from
  // full size, so it can grow back when the room does.
  if (!isNatural_ || natural_.width() > room || tooLarge()) {
    isNatural_ = elided_ = false;
    int size = size_;
    LayOutLines(blanked_, size, room);
    while (minSize_ > 0 && size > minSize_ && tooLarge()) {
      // Shrinks by about 7 percent but at least 2: 40 goes to 37, 12 goes to 10. The last step
      // lands on `minSize_`.
      size = std::max(minSize_, std::min(size - 2, size * 93 / 100));
      LayOutLines(blanked_, size, room);
    }
    // Only surplus lines are elided; text that is still too high at its least size stays whole,
    // and `Overflows` reports it.
    if (tooManyLines()) Elide(room);
    Redraw();
  }
  setImplicitHeight(content_.height());
  laidOut();
}

void StyledText::Elide(qreal width) {
  elided_ = true;
  QString kept = blanked_.left(LineStart(maxLines_));
  do {
    // A surrogate pair goes as a whole, since half of one is no character. At least one character
    // is cut before the first try, to make room for the ellipsis.
    kept.chop(kept.size() > 1 && kept.back().isLowSurrogate() ? 2 : 1);
    LayOutLines(kept + QChar(0x2026), fittedSize_, width);
  } while (LineCount() > maxLines_ && !kept.isEmpty());
}

void StyledText::LayOutLines(const QString& text, int size, qreal width) {
  fittedSize_ = size;
  const QFont font = MakeFont(size, bold_, glyph_);
  // A span's own size shrinks with the text: 60 in a text of size 40 that is fitted at 20 becomes
  // 30.
  const auto sizeOf = [&](const engine::TextSpan& span) { return span.size > 0 ? span.size * size / size_ : size; };
  QList<QTextLayout::FormatRange> formats;
  for (const engine::TextSpan& span : styled_.spans) {
    QTextCharFormat format;
    if (span.argb) format.setForeground(QColor::fromRgba(*span.argb));
    if (span.bold || span.size > 0) format.setFont(MakeFont(sizeOf(span), bold_ || span.bold, glyph_));
    formats.append({span.start, span.length, format});
  }
  QTextCharFormat unseen;
  unseen.setForeground(Qt::transparent);
  for (const EmojiPlace& place : emoji_) {
    // Eliding may have cut the emoji off or put the ellipsis in its place, which must stay
    // visible.
    if (place.pos < text.size() && text[place.pos] == kEmojiRoom) formats.append({place.pos, 1, unseen});
  }
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  layout_.setCacheEnabled(true);
  layout_.setText(text);
  layout_.setFont(font);
  layout_.setFormats(formats);
  layout_.setTextOption(option);

  // Lines are spaced by the main font alone, so that they do not jump where another script or an emoji comes in.
  const QFontMetricsF metrics(font);
  // The baseline as a share of the font size, with the letters centred in the line: line height
  // 1.2, ascent 0.9 and descent 0.3 give 0.9, or 18 below the line's top at size 20.
  const qreal baseline = (lineHeight_ + (metrics.ascent() - metrics.descent()) / font.pixelSize()) / 2;
  content_ = {0, 0};
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(width);
    int tallest = size;
    for (const engine::TextSpan& span : styled_.spans) {
      const bool onLine =
          span.start < line.textStart() + line.textLength() && span.start + span.length > line.textStart();
      if (onLine) tallest = std::max(tallest, sizeOf(span));
    }
    // A line is placed by its top, and its ascent grows with a taller fallback font; subtracting
    // it keeps the baseline where it was.
    line.setPosition({0, content_.height() + tallest * baseline - line.ascent()});
    content_ = {std::max(content_.width(), std::ceil(line.naturalTextWidth())),
                content_.height() + std::round(tallest * lineHeight_)};
  }
  layout_.endLayout();
}

bool StyledText::Overflows() const { return elided_ || (heightValid() && content_.height() > height() + size_ / 3.0); }

QRectF StyledText::PaintedRect() const {
  if (blanked_.isEmpty()) return {};
  const QPointF corner(Offset(width() - content_.width(), align_, Qt::AlignHCenter, Qt::AlignRight),
                       Offset(height() - content_.height(), align_, Qt::AlignVCenter, Qt::AlignBottom));
  // Leaves room for the outline and for strokes that reach beyond the measured box.
  const qreal margin = outlineWidth_ + fittedSize_ / 8.0;
  return QRectF(corner, content_).adjusted(-margin, -margin, margin, margin);
}

qreal StyledText::LineLeft(const QTextLine& line) const {
  return Offset(content_.width() - line.naturalTextWidth(), align_, Qt::AlignHCenter, Qt::AlignRight);
}

QImage StyledText::Paint(QSize pixels) {
  const QSizeF area = PaintedRect().size();
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  // One scale for all texts lets Qt reuse the glyphs it has drawn.
  const qreal scale = std::floor(std::min(pixels.width() / area.width(), pixels.height() / area.height()) * 50) / 50;
  // The scale was rounded down, 1.337 to 1.32 for example, so centring shares the pixels left over
  // between both sides.
  painter.translate((pixels.width() - content_.width() * scale) / 2, (pixels.height() - content_.height() * scale) / 2);
  painter.scale(scale, scale);
  painter.setPen(color_);
  for (int i = 0; i < LineCount(); ++i) layout_.lineAt(i).draw(&painter, {LineLeft(layout_.lineAt(i)), 0});
  for (const EmojiPlace& place : emoji_) PaintEmoji(painter, place);
  painter.end();
  return outlineWidth_ > 0 ? WithOutline(image, outlineColor_, outlineWidth_ * scale) : image;
}

void StyledText::PaintEmoji(QPainter& painter, const EmojiPlace& place) const {
  // `elided_` counts as 1 here, for the ellipsis: with 10 characters kept the text has 11, and
  // emoji from position 10 on are skipped.
  if (place.pos >= layout_.text().size() - elided_) return;
  const QTextLine line = layout_.lineForTextPosition(place.pos);
  const int side = Lettering::Get().EmojiSize(fittedSize_);
  const QPointF centre(LineLeft(line) + line.cursorToX(place.pos) + fittedSize_ / 2.0,
                       line.y() + line.ascent() - fittedSize_ * 0.36);
  const QRectF box(centre - QPointF(side, side) / 2, QSizeF(side, side));
  if (place.picture.isEmpty()) {
    QFont font("Noto Color Emoji");
    font.setPixelSize(std::max(1, side * 85 / 100));
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, place.emoji);
  } else {
    // Loaded at the painter's scale to stay sharp: a side of 20 at scale 1.5 asks for 30 pixels.
    painter.drawImage(box, LoadPicture(place.picture, QSize(side, side) * painter.transform().m11()));
  }
}

}  // namespace view

#include "moc_styled_text.cpp"

// A text in the game's markup, with emoji, best fit and an outline. Its implicit size is right the moment its text is.
#pragma once

#include <QColor>
#include <QTextLayout>
#include <vector>

#include "engine/markup.h"
#include "engine/port.h"
#include "engine/view/raster_item.h"

namespace view {

struct EmojiPlace {
  int pos = 0;
  QString emoji;
  QUrl picture;  // empty to take it from the emoji font
};

// What texts need to know of the player's language and of the emoji table.
class Lettering : public engine::Port<Lettering> {
 public:
  virtual bool IsSimplifiedChinese() { return false; }
  // Blanks the emoji of `text`, whose length stays the same, and says where their pictures go.
  virtual std::vector<EmojiPlace> ParseEmoji(QString& /*text*/) { return {}; }
  virtual int EmojiSize(int fontSize) { return fontSize; }
};

class StyledText : public RasterItem {
  Q_OBJECT
  RASTER_PROPERTY(QString, text, Restyle)
  RASTER_PROPERTY(QColor, color, Redraw, Qt::black)
  RASTER_PROPERTY(int, size, Restyle, 42)
  // Above 0, best fit: the text shrinks as far as this to stay inside its width, `maxLines` and a given height.
  RASTER_PROPERTY(int, minSize, Restyle)
  RASTER_PROPERTY(bool, bold, Restyle)
  // Above 0, what does not fit in that many lines ends in an ellipsis.
  RASTER_PROPERTY(int, maxLines, Restyle)
  RASTER_PROPERTY(qreal, lineHeight, Restyle, 1.3)
  // Qt.AlignHCenter, Qt.AlignRight, Qt.AlignVCenter, Qt.AlignBottom or Qt.AlignCenter.
  RASTER_PROPERTY(int, align, Redraw)
  RASTER_PROPERTY(QColor, outlineColor, Redraw, Qt::black)
  RASTER_PROPERTY(qreal, outlineWidth, Redraw)
  // The text names a glyph of the icon font.
  RASTER_PROPERTY(bool, glyph, Restyle)
  Q_PROPERTY(int lineCount READ LineCount NOTIFY laidOut)
  Q_PROPERTY(qreal contentWidth READ ContentWidth NOTIFY laidOut)

 public:
  // As the player reads it.
  QString PlainText() const { return glyph_ ? QString() : styled_.plain; }
  int LineCount() const { return layout_.lineCount(); }
  // The place in `PlainText` at which a line begins.
  int LineStart(int line) const { return layout_.lineAt(line).textStart(); }
  qreal ContentWidth() const { return content_.width(); }
  // Whether some of it is cut off or spills over its box.
  bool Overflows() const;
  Q_SIGNAL void laidOut();

 protected:
  virtual QString ShownText() const { return text_; }
  void Restyle();

  QRectF PaintedRect() const override;
  QImage Paint(QSize pixels) override;
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  void Fit();
  void LayOutLines(const QString& text, int size, qreal width);
  void Elide(qreal width);
  qreal LineLeft(const QTextLine& line) const;
  void PaintEmoji(QPainter& painter, const EmojiPlace& place) const;

  engine::StyledString styled_;
  QString blanked_;
  std::vector<EmojiPlace> emoji_;
  QTextLayout layout_;
  QSizeF natural_;
  QSizeF content_;
  int fittedSize_ = 0;
  bool isNatural_ = true;
  bool elided_ = false;
};

}  // namespace view

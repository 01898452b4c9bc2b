// A text that reads itself from the text tables in the player's language, and may have size limits for each language.
#pragma once

#include <QVariantList>

#include "engine/view/styled_text.h"

namespace ui {

class TextAdjustment : public view::StyledText {
  Q_OBJECT
  // A UI text, shown in place of `text`; 0 for none.
  RASTER_PROPERTY(int, textId, ReEnable)
  // `textId` is one of the built-in texts, which exist before any download.
  RASTER_PROPERTY(bool, fixed, ReEnable)
  // Best-fit limits: [{LanguageID, MinSize, MaxSize}, …], with 0 for no limit.
  RASTER_PROPERTY(QVariantList, dataList, ReEnable)

 public:
  enum LanguageOptionType { Chinese, English, ChineseSimplified, Japanese, Korean, German, French, Russian, Spanish };
  Q_ENUM(LanguageOptionType)

  void ReEnable();
  // After a change of language, for the texts below `root` that are on screen.
  static void ReEnableAll(QQuickItem* root);

 protected:
  QString ShownText() const override { return textId_ ? localised_ : text_; }
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void ApplyLimits();

  QString localised_;
};

}  // namespace ui

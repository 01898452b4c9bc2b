/*
 * Fills a text item from the text tables in the player's language and bounds its size. Completion,
 * becoming visible and `ReEnableAll` lead to `ReEnable`, which applies the size limits before it
 * looks the text up.
 */
#include "ui/text_adjustment.h"

#include "core/player/player_controller.h"
#include "engine/view/page_state.h"

namespace ui {
namespace {

// Every language but the two Chinese ones becomes English, so a `dataList` entry for Japanese,
// say, is never picked.
TextAdjustment::LanguageOptionType TranslateSystemToCustom(tables::SystemLanguage currentLang) {
  switch (currentLang) {
    case tables::SystemLanguage::Chinese: return TextAdjustment::Chinese;
    case tables::SystemLanguage::ChineseSimplified: return TextAdjustment::ChineseSimplified;
    default: return TextAdjustment::English;
  }
}

}  // namespace

TEMPLATE_TYPE(TextAdjustment);

void TextAdjustment::componentComplete() {
  StyledText::componentComplete();
  // `ReEnable` returns early until the item is complete, so properties set before then take effect
  // here.
  if (textId_ || !dataList_.isEmpty()) ReEnable();
}

void TextAdjustment::itemChange(ItemChange change, const ItemChangeData& data) {
  StyledText::itemChange(change, data);
  if (change == ItemVisibleHasChanged && data.boolValue && window() && (textId_ || !dataList_.isEmpty())) ReEnable();
}

void TextAdjustment::ReEnable() {
  if (!isComponentComplete()) return;
  engine::Guarded([this] {
    ApplyLimits();
    const QString text = !textId_ ? QString()
                         : fixed_ ? tables::Tables().GetFixContent(textId_)
                                  : tables::Tables().GetLocaliztionText(textId_);
    // The new text is stored and the old one compared with it, so an unchanged text costs no
    // restyle.
    if (std::exchange(localised_, text) != text) Restyle();
  });
}

void TextAdjustment::ApplyLimits() {
  if (minSize_ <= 0 || dataList_.isEmpty()) return;
  const int language = TranslateSystemToCustom(core::Player().CurrentLanguage());
  QVariantMap limits;
  for (const QVariant& entry : std::as_const(dataList_)) {
    // The last matching entry wins. Without a match both limits read as 0 and the sizes stay as
    // they are.
    if (entry.toMap().value("LanguageID") == language) limits = entry.toMap();
  }
  if (const int least = limits["MinSize"].toInt(); least > 0) set_minSize(least);
  if (const int most = limits["MaxSize"].toInt(); most > 0) set_size(most);
}

void TextAdjustment::ReEnableAll(QQuickItem* root) {
  if (auto* text = qobject_cast<TextAdjustment*>(root)) text->ReEnable();
  for (QQuickItem* child : root->childItems()) ReEnableAll(child);
}

}  // namespace ui

#include "moc_text_adjustment.cpp"

#include "ui/text_adjustment.h"

#include "core/player/player_controller.h"
#include "engine/view/page_state.h"

namespace ui {
namespace {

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
  if (textId_ || !dataList_.isEmpty()) ReEnable();
}

void TextAdjustment::itemChange(ItemChange change, const ItemChangeData& data) {
  StyledText::itemChange(change, data);
  if (change == ItemVisibleHasChanged && data.boolValue && window() && textId_) ReEnable();
}

void TextAdjustment::ReEnable() {
  if (!isComponentComplete()) return;
  engine::Guarded([this] {
    ApplyLimits();
    const QString text = !textId_ ? QString()
                         : fixed_ ? tables::Tables().GetFixContent(textId_)
                                  : tables::Tables().GetLocaliztionText(textId_);
    if (std::exchange(localised_, text) != text) Restyle();
  });
}

void TextAdjustment::ApplyLimits() {
  for (const QVariant& entry : std::as_const(dataList_)) {
    const QVariantMap limits = entry.toMap();
    if (minSize_ <= 0 || limits["LanguageID"] != int{TranslateSystemToCustom(core::Player().CurrentLanguage())}) continue;
    if (const int least = limits["MinSize"].toInt()) set_minSize(least);
    if (const int most = limits["MaxSize"].toInt()) set_size(most);
  }
}

void TextAdjustment::ReEnableAll(QQuickItem* root) {
  if (auto* text = qobject_cast<TextAdjustment*>(root)) text->ReEnable();
  for (QQuickItem* child : root->childItems()) ReEnableAll(child);
}

}  // namespace ui

#include "moc_text_adjustment.cpp"

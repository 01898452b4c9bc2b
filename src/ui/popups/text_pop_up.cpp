/*
 * Runs one shared box for notices and questions. Showing it while it is open refills it, and the
 * callbacks of the earlier text are replaced without being run.
 */
#include "ui/popups/text_pop_up.h"

#include "ui/ui_manager.h"

namespace ui {

TEMPLATE_TYPE(TextPopUp);

void TextPopUp::Show(const QString& text, engine::Callback yes, engine::Callback no, bool autoClose, bool OneOption,
                     bool backgroundClose) {
  if (!IsShow()) Show();
  content = text;
  OneButton = OneOption;
  yesAction = std::move(yes);
  noAction = std::move(no);
  AutoClose = autoClose;
  this->backgroundClose = backgroundClose;
}

// The callbacks are dropped before the answer runs, which may ask the next question.
void TextPopUp::Answer(engine::Callback action) {
  ClearCallback();
  if (AutoClose) Close();
  engine::Call(action);
}

void TextPopUp::OnClickBackground() {
  if (backgroundClose) Close();
  ClearCallback();
}

// The three flags are autoClose, OneOption and backgroundClose, in that order.
void ShowNotice(const QString& text) { Page<TextPopUp>(UITAG::TextPopUp).Show(text, {}, {}, true, true, true); }

void ShowFirmNotice(const QString& text) { Page<TextPopUp>(UITAG::TextPopUp).Show(text, {}, {}, true, true, false); }

void AskQuestion(const QString& text, engine::Callback yes, engine::Callback no) {
  Page<TextPopUp>(UITAG::TextPopUp).Show(text, std::move(yes), std::move(no), true, false, true);
}

}  // namespace ui

#include "moc_text_pop_up.cpp"

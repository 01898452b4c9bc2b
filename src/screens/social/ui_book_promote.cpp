/*
 * Opens the link filed under BookPromotionAddress, then closes the popup.
 */
#include "screens/social/ui_book_promote.h"

#include "ui/front/links.h"

namespace screens {

TEMPLATE_TYPE(UIBookPromote);

void UIBookPromote::OnClickOpen() {
  ui::OpenLink("BookPromotionAddress");
  Close();
}

}  // namespace screens

#include "moc_ui_book_promote.cpp"

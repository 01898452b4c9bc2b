/*
 * Expands the type macro for UIEnding, whose one override sits in its header.
 */
#include "ui/front/ui_ending.h"

namespace ui {

TEMPLATE_TYPE(UIEnding);

}  // namespace ui

#include "moc_ui_ending.cpp"

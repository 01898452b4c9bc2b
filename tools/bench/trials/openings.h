// Opens any page the way the game does, with its data.
#pragma once

#include "core/ui_tag.h"

namespace bench {

// From the login page: goes to where the page is opened from, opens it and reports how long that took.
void ReportOpening(core::UITAG tag);

}  // namespace bench

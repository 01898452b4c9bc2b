// Every page of the game, with the way in which the game opens it: from the right place, and with something to show.
#pragma once

#include <functional>
#include <vector>

#include "core/ui_tag.h"

namespace drive {

struct PageOpener {
  core::UITAG tag;
  // Leaves the page before, and goes to the place from which this one is opened.
  std::function<void()> approach;
  // A page of a level comes when the level gets to it, so opening one may run frames.
  std::function<void()> open;
};

// To be run in this order, from the home of a player who has seen the tutorials. The pages of a level come last. The
// record and the clock are changed where a page needs it.
std::vector<PageOpener> PageOpeners();

}  // namespace drive

/*
 * Builds the shared list on first call, whatever order static registrations run.
 */
#include "engine/view/page_state.h"

namespace view {

std::vector<std::function<void()>>& PendingRegistrations() {
  static std::vector<std::function<void()>> pending;
  return pending;
}

}  // namespace view

#include "moc_page_state.cpp"

// Callbacks kept in fields may be absent, and are run only when present.
#pragma once

#include <functional>
#include <utility>

namespace engine {

using Callback = std::function<void()>;

// Takes a copy, because a callback often replaces or clears the field that holds it.
template <class... Parameters, class... Arguments>
void Call(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
  if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace engine

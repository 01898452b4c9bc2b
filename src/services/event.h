// A service's result, handed to every subscriber.
#pragma once

#include <functional>
#include <utility>

#include "engine/component.h"
#include "engine/ordered_map.h"

namespace services {

template <typename Args>
class Event {
 public:
  using Handler = std::function<void(const Args&)>;

  // An owner has one subscription, which ends with it: subscribing again replaces the handler.
  void Subscribe(engine::Component& owner, Handler handler) { handlers_[&owner] = owner.Guard(std::move(handler)); }

  void Raise(const Args& args) const {
    const auto handlers = handlers_;  // a handler may subscribe
    for (const auto& [owner, handler] : handlers) handler(args);
  }

 private:
  engine::OrderedMap<const engine::Component*, Handler> handlers_;
};

}  // namespace services

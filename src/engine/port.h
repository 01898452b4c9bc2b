// The interface through which a lower floor calls a higher one. The lower floor declares it, with silent defaults:
//
//   class Presenter : public engine::Port<Presenter> {
//    public:
//     virtual void UpdateCoinInfo() {}
//   };
//
// and calls `Presenter::Get().UpdateCoinInfo()`. A higher floor or a test keeps an `engine::Wired<Implementation>`.
#pragma once

#include <utility>

namespace engine {

template <class Interface>
class Port {
 public:
  virtual ~Port() = default;

  static Interface& Get() {
    static Interface silent;
    return wired_ ? *wired_ : silent;
  }

  // Returns what was wired before.
  static Interface* Wire(Interface* implementation) { return std::exchange(wired_, implementation); }

 private:
  static inline Interface* wired_ = nullptr;
};

// An implementation that answers its port for as long as it lives.
template <class Implementation>
class Wired : public Implementation {
 public:
  using Implementation::Implementation;
  Wired(const Wired&) = delete;
  Wired() = default;
  ~Wired() override { Implementation::Wire(previous_); }

 private:
  decltype(Implementation::Wire(nullptr)) previous_ = Implementation::Wire(this);
};

}  // namespace engine

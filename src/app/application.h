// The whole game on one window and one runtime: its three scenes, and the wiring between the floors.
#pragma once

#include <memory>

namespace app {

class Application {
 public:
  // It has to outlive the runtime, whose scenes call through its wiring.
  Application();
  ~Application();

  // Loads the first scene. Needs a runtime and a `view::Window`.
  static void Launch();

 private:
  struct Ports;
  std::unique_ptr<Ports> ports_;
};

}  // namespace app

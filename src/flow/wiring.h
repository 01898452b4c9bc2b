// Answers every port of the lower floors that needs no screen, for as long as it lives: where table text comes from,
// the save requests, and the services' calls during start-up.
#pragma once

#include <memory>

namespace flow {

class Wiring {
 public:
  Wiring();
  ~Wiring();

 private:
  struct Ports;
  std::unique_ptr<Ports> ports_;
};

}  // namespace flow

// The loading scene's check whether the hosted services can be used. Start-up waits for its answer.
#pragma once

#include "engine/component.h"

namespace flow {

class HostedServicesInit : public engine::Component {
 public:
  enum class Status { Unknown = 0, Ready = 2, Failed = 3 };

  // Outlives a restart: services that were ready once are not checked again.
  static inline Status InitStatus = Status::Unknown;

 protected:
  void Start() override;
};

}  // namespace flow

// The limited wait for an answer of the hosted services.
#pragma once

#include <functional>

#include "engine/routine.h"

namespace services {

// Ends when `hasArrived` holds or the time is up; the caller looks which it was.
engine::Routine WaitForResponse(std::function<bool()> hasArrived);

}  // namespace services

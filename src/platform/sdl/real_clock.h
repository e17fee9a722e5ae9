#pragma once
#include <SDL_timer.h>

#include "toolkit/clock.h"

namespace platform::sdl {

// Milliseconds since SDL started; never jumps with the wall clock.
class RealClock final : public toolkit::Clock {
 public:
  std::int64_t now_ms() const override { return std::int64_t(SDL_GetTicks64()); }
};

}  // namespace platform::sdl

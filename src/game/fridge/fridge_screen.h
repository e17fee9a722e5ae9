#pragma once
#include "toolkit/design.h"

namespace odnushka::fridge {

inline constexpr float hunger_cap = 1000;
inline constexpr double refill_price = 300;

// Form2: the open fridge with 32 pieces of food, its own status panel, the
// refill and OK buttons.
toolkit::ScreenDesign fridge_design();

}  // namespace odnushka::fridge

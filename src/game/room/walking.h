#pragma once
// Steps 1 and 2 of every key press on the room screen: turn and step, then
// put him back on the floor.

#include "room.h"

namespace odnushka::room {

inline constexpr float step = 200;

// An arrow key turns the walker to face its way and moves him one step,
// always; what lies in the way is settled afterwards by the clamp rules.
void arrow_step(const Room& room, int key);

// The eight limits of the floor, in their fixed order.
void clamp_to_floor(const Room& room, int key);

}  // namespace odnushka::room

#pragma once
// Steps 3 to 6 of a key press: sitting on the toilet and lying in bed. There
// is no activity flag: the visible pose is the state, and no rule checks the
// others, so the two activities can overlap.

#include "room.h"

namespace odnushka::room {

void toilet_entry(const Room& room, int key);
void toilet_exit(const Room& room, int key);
void bed_entry(const Room& room, int key);
void bed_exit(const Room& room, int key);

// A recovery tick: 20 more, and the timer stops itself once past 1000.
void recover(toolkit::Shape& bar, toolkit::Timer& timer);

}  // namespace odnushka::room

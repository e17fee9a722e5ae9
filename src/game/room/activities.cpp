/*
 * Swaps the walker for a toilet or bed pose and back, switching the matching need from its decay
 * timer to its recovery timer and back again.
 */
#include "activities.h"

#include "toolkit/keys.h"

namespace odnushka::room {

using namespace toolkit::keys;

void toilet_entry(const Room& room, int key) {
  // An exact match: the walker must stand at 1400, the same place toilet_exit puts it.
  if (key != enter || room.walker.left() != 1400) return;
  room.walker.set_visible(false);
  room.toilet_pose.set_visible(true);
  room.toilet_recovery.set_enabled(true);
  room.toilet_decay.set_enabled(false);
}

void toilet_exit(const Room& room, int key) {
  if (key != right || !room.toilet_pose.visible()) return;
  room.toilet_pose.set_visible(false);
  room.walker.set_visible(true);
  room.walker.set_left(1400);
  room.toilet_recovery.set_enabled(false);
  room.toilet_decay.set_enabled(true);
}

void bed_entry(const Room& room, int key) {
  const float l = room.walker.left();
  if (key != enter || !(l > 2880 && l < 5400 && room.walker.top() < 1400)) return;
  room.bed_pose.set_visible(true);
  room.walker.set_visible(false);
  room.sleep_recovery.set_enabled(true);
  room.sleep_decay.set_enabled(false);
}

void bed_exit(const Room& room, int key) {
  if (key != down || !room.bed_pose.visible()) return;
  room.bed_pose.set_visible(false);
  room.walker.set_visible(true);
  // 3500 lies within the bed's range, but a top of 1400 fails the entry test until the walker
  // moves up.
  room.walker.set_left(3500);
  room.walker.set_top(1400);
  room.sleep_recovery.set_enabled(false);
  room.sleep_decay.set_enabled(true);
}

void recover(toolkit::Shape& bar, toolkit::Timer& timer) {
  bar.set_width(bar.width() + 20);
  // A bar at exactly 1000 gets one more tick and stops at 1020.
  if (bar.width() > 1000) timer.set_enabled(false);
}

}  // namespace odnushka::room

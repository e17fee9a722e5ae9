#include "walking.h"

#include "toolkit/keys.h"

namespace odnushka::room {

using namespace toolkit::keys;

void arrow_step(const Room& room, int key) {
  toolkit::Image* pose = nullptr;
  float dx = 0, dy = 0;
  switch (key) {
    case up:
      pose = &room.back_pose, dy = -step;
      break;
    case down:
      pose = &room.front_pose, dy = step;
      break;
    case left:
      pose = &room.left_pose, dx = -step;
      break;
    case right:
      pose = &room.right_pose, dx = step;
      break;
    default:
      return;
  }
  room.walker.set_picture(pose->picture());
  const float l = room.walker.left();
  const float t = room.walker.top();
  room.walker.move(l + dx, t + dy);
}

void clamp_to_floor(const Room& room, int key) {
  toolkit::Image& w = room.walker;
  // Each rule reads the position as the rules before it left it.
  if (key == down && w.top() > 4560) w.set_top(4560);                                        // front edge
  if (key == left && w.left() < 3240 && w.top() > 1560) w.set_left(3240);                    // computer desk
  if (key == right && w.left() > 6600) w.set_left(6600);                                     // fridge, phone table
  if (key == left && w.top() < 1080 && w.left() < 5400) w.set_left(5400);                    // mattress by the door
  if (key == up && w.top() < 840) w.set_top(840);                                            // wall by the door
  if (key == up && w.left() > 1300 && w.left() < 5400 && w.top() < 1200) w.set_top(1200);    // mattress, cubicle
  if (key == down && w.left() > 1300 && w.left() < 3240 && w.top() > 1400) w.set_top(1400);  // partition
  if (key == left && w.left() < 1400) w.set_left(1400);                                      // beside the toilet
}

}  // namespace odnushka::room

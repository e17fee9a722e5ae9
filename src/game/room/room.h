#pragma once
// The room screen's widgets that its rules work on, looked up once.

#include "toolkit/screen.h"

namespace odnushka::room {

struct Room {
  toolkit::Image& walker;  // Image2: his place and pose are the room's state
  toolkit::Image& front_pose;
  toolkit::Image& back_pose;
  toolkit::Image& left_pose;
  toolkit::Image& right_pose;
  toolkit::Image& toilet_pose;  // Image7: visible while he sits
  toolkit::Image& bed_pose;     // Image8: visible while he lies
  toolkit::Shape& sleep_bar;
  toolkit::Shape& toilet_bar;
  toolkit::Timer& sleep_decay;
  toolkit::Timer& toilet_decay;
  toolkit::Timer& toilet_recovery;
  toolkit::Timer& sleep_recovery;

  static Room of(toolkit::Screen& screen);
};

}  // namespace odnushka::room

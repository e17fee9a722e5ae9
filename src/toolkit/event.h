#pragma once
// Input as every platform hands it to the game: one kind of event, stamped
// with the platform's time and the stable id of the screen it concerns.

#include <cstdint>

namespace toolkit {

// Given to a screen when it is created and never reused, so a screen made
// anew is never mistaken for the one destroyed before it. 0 is no screen.
using ScreenId = std::uint32_t;

struct Event {
  enum class Kind : std::uint8_t {
    timers,         // a timer may be due: run what is due at time
    key_down,       // key, repeat; goes to the screen that takes the keys
    key_up,         // key
    pointer_move,   // x, y in twips of the screen (a dialog's inner area)
    pointer_down,   // x, y, clicks: quick presses so far, odd a click, even a double click
    pointer_up,     // x, y
    close_request,  // the window system's close button or close key
    focus_gained,   // the window system brought the screen's window forward
    focus_lost,     // another window took the keys
    moved,          // the window system moved a dialog: x, y of its inner area on the display
  };

  Kind kind = Kind::timers;
  std::int64_t time = 0;  // milliseconds; the game's clock moves to it, never back
  ScreenId screen = 0;
  int key = 0;
  bool repeat = false;
  double x = 0, y = 0;
  int clicks = 0;

  friend bool operator==(const Event&, const Event&) = default;
};

}  // namespace toolkit

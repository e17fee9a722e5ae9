#pragma once
// The whole game on the one-canvas desktop, driven by the pointer at display
// pixels and keys, on a clock the test moves.

#include <cstdint>
#include <vector>

#include "game/shell/screen_names.h"
#include "support/game_fixture.h"
#include "toolkit/application.h"
#include "toolkit/desktop/desktop.h"

namespace desktop_test {

// Display pixels of things the tour visits.
struct Point {
  int x, y;
};
inline constexpr Point my_computer_icon{68, 44};
inline constexpr Point start_button{52, 460};
inline constexpr Point start_menu{38, 400};
inline constexpr Point box_ok{275, 252};     // the error box's OK button at its stored place
inline constexpr Point box_title{200, 140};  // on the title bar, clear of the title and the button
inline constexpr Point box_close{412, 140};  // the close button's middle
inline constexpr Point room_floor{400, 300};

struct DesktopGame {
  toolkit::Application app{support::blank_picture};
  std::int64_t now = 0;
  std::vector<toolkit::Event> heard;  // every event the application was given
  toolkit::desktop::Desktop desktop;

  DesktopGame();

  toolkit::Screen* box() const { return app.find(odnushka::shell::error_box); }
  toolkit::Screen* computer() const { return app.find(odnushka::shell::computer_screen); }
  toolkit::Screen& room() const { return app.get(odnushka::shell::room_screen); }

  void later(std::int64_t ms = 100) { now += ms, desktop.timers(now); }
  void move(Point p) { desktop.pointer_move(p.x, p.y, now); }
  void down(Point p) { desktop.pointer_down(p.x, p.y, now); }
  void up(Point p) { desktop.pointer_up(p.x, p.y, now); }
  void click(Point p);
  void double_click(Point p);
  void drag(Point from, Point to);
  void press(int key);

  // The computer in front of the room, and the box over it.
  void open_computer();
  void open_box();

  // Visible screens, back to front, as the desktop draws them.
  std::vector<const toolkit::Screen*> drawn() const;
};

}  // namespace desktop_test

// What the browser page hands the game: its keys as the classic key codes,
// a finger's taps as clicks and double clicks, and sessions written as text
// that read back as the same events.

#include <gtest/gtest.h>

#include "platform/web/dom_keys.h"
#include "platform/web/taps.h"
#include "toolkit/event_log.h"
#include "toolkit/keys.h"

namespace {

TEST(PageKeys, ByThePlaceOnTheKeyboard) {
  // Names must match exactly, case included, and whatever is not known gives 0, as Keya, Fx and
  // F13 do. F1 to F12 run on from 112, so F12 is 112 + 11 = 123. The number pad depends on
  // num_lock: Numpad4 is the left arrow without it and 100 with it.
  const struct {
    const char* code;
    bool num_lock;
    int key;
  } cases[] = {
      {"ArrowLeft", false, toolkit::keys::left},
      {"ArrowUp", false, toolkit::keys::up},
      {"ArrowRight", false, toolkit::keys::right},
      {"ArrowDown", false, toolkit::keys::down},
      {"Enter", false, toolkit::keys::enter},
      {"NumpadEnter", false, toolkit::keys::enter},
      {"Escape", false, toolkit::keys::escape},
      {"Tab", false, toolkit::keys::tab},
      {"Space", false, toolkit::keys::space},
      {"KeyA", false, 'A'},
      {"KeyZ", false, 'Z'},
      {"Digit0", false, '0'},
      {"F1", false, 112},
      {"F12", false, 123},
      {"F13", false, 0},
      {"Numpad4", false, toolkit::keys::left},
      {"Numpad8", false, toolkit::keys::up},
      {"Numpad5", false, 12},
      {"Numpad4", true, 100},
      {"NumpadDecimal", false, 46},
      {"NumpadDecimal", true, 110},
      {"ShiftLeft", false, 16},
      {"MetaLeft", false, 0},
      {"Keya", false, 0},
      {"", false, 0},
      {"Fx", false, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::web::key_code(c.code, c.num_lock), c.key) << c.code;
}

TEST(PageTaps, TwoQuickTapsNearEnoughAreADoubleClick) {
  // The last tap: on screen 3 at display pixel 100,100 at 1000 ms.
  const toolkit::desktop::Press last{.time = 1000, .screen = 3, .x = 100, .y = 100, .clicks = 1};
  // The slop is allowed on each axis by itself and includes its edge: 140,60 is 40 off both ways
  // and still counts, though it is about 57 away in a straight line. The time limit includes its
  // edge too, 500 ms after the last tap.
  const struct {
    const char* why;
    std::int64_t time;
    toolkit::ScreenId screen;
    int x, y, slop, clicks;
  } cases[] = {
      {"on the spot, at once", 1100, 3, 100, 100, 40, 2},
      {"a fingertip's width off, within the slop", 1300, 3, 130, 72, 40, 2},
      {"just at the slop", 1500, 3, 140, 60, 40, 2},
      {"a pixel beyond the slop across", 1100, 3, 141, 100, 40, 1},
      {"a pixel beyond the slop down", 1100, 3, 100, 141, 40, 1},
      {"after the double-click time", 1501, 3, 100, 100, 40, 1},
      {"on another window", 1100, 4, 100, 100, 40, 1},
      {"stamped before the last (a clock step back)", 999, 3, 100, 100, 40, 1},
      {"a mouse's slop, a finger's distance", 1100, 3, 110, 100, 2, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::web::count_taps(last, c.time, c.screen, c.x, c.y, c.slop), c.clicks) << c.why;
  // A third quick tap counts on, so it is a click again; nothing before it is one tap.
  EXPECT_EQ(
      platform::web::count_taps({.time = 1000, .screen = 3, .x = 100, .y = 100, .clicks = 2}, 1200, 3, 90, 110, 40), 3);
  // A default Press stands for no tap before, so even a tap at time 0 and 0,0 counts as the first.
  EXPECT_EQ(platform::web::count_taps({}, 0, 3, 0, 0, 40), 1);
}

TEST(SessionText, EveryEventReadsBackAsWritten) {
  using Kind = toolkit::Event::Kind;
  // The values are ones a careless format would spoil: a time too big for 32 bits, a negative
  // coordinate, and 0.1, which has no exact binary form and so needs enough digits written to read
  // back equal.
  const toolkit::Event events[] = {
      {.kind = Kind::timers, .time = 123456789012},
      {.kind = Kind::key_down, .time = 5, .screen = 2, .key = 38, .repeat = true},
      {.kind = Kind::pointer_down, .time = 7, .screen = 4, .x = 2167.5, .y = 1537.5, .clicks = 2},
      {.kind = Kind::moved, .time = 9, .screen = 4, .x = 2715, .y = 3600},
      {.kind = Kind::pointer_move, .time = 10, .screen = 1, .x = 0.1, .y = -7.25},
  };
  for (const toolkit::Event& e : events) {
    const auto back = toolkit::parse_event_line(toolkit::event_line(e));
    ASSERT_TRUE(back) << toolkit::event_line(e);
    EXPECT_EQ(*back, e) << toolkit::event_line(e);
  }
  // Bad lines must give no event at all: an empty one, too few numbers, 99 in the first place, one
  // number too many, and letters for numbers.
  for (const char* bad : {"", "1 2 3", "99 0 0 0 0 0 0 0", "1 2 3 4 5 6 7 8 9", "a b c d e f g h"})
    EXPECT_FALSE(toolkit::parse_event_line(bad)) << bad;
}

}  // namespace

/*
 * Turns a byte string into a session on a fresh game and tests the game's rules as it goes. play
 * takes one byte to choose an action and further bytes for its operands through Reader, then
 * drives the game by key, clock, pointer, raw event or direct visit. check reads the walker, bars,
 * money and pose timers back from the screens and hands each broken rule to fail. The session ends
 * when the bytes run out or the game does.
 */
#include "fuzz_actions.h"

#include <cmath>

#include "support/game_fixture.h"
#include "toolkit/keys.h"

namespace fuzz {
namespace {

using namespace toolkit::keys;

// Gives zeros once the bytes run out, so an action cut short still gets its operands. It only
// views the bytes; the caller keeps them alive.
struct Reader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
  bool done() const { return at >= bytes.size(); }
  std::uint8_t byte() { return done() ? 0 : bytes[at++]; }
  std::uint16_t word() { return std::uint16_t(byte() << 8 | byte()); }
};

// True if v is a whole number of 200-unit steps from one of the origins, on either side: from
// 3240, 3840 is 600 away and passes, 3300 is 60 away and does not.
bool on_grid(float v, std::initializer_list<float> origins) {
  for (float o : origins)
    if (std::fmod(std::fabs(v - o), 200.0f) == 0) return true;
  return false;
}

void check(support::Game& g, const Failure& fail) {
  const toolkit::Image& w = g.walker();
  const float l = w.left(), t = w.top();
  if (l < 1400 || l > 6600 || t < 840 || t > 4560)
    fail("walker off the floor at " + std::to_string(l) + "," + std::to_string(t));
  if (!on_grid(l, {3600, 3240, 3500}) || !on_grid(t, {3960, 840, 1200}))
    fail("walker off the step grid at " + std::to_string(l) + "," + std::to_string(t));

  for (toolkit::Screen* s : g.app.existing()) {
    if (s->name() == odnushka::shell::error_box) continue;
    for (const char* bar : {"Shape5", "Shape6", "Shape7"})
      if (s->shape(bar).width() < 0) fail(s->name() + " " + bar + " negative");
    const double money = std::stod(s->label("Label6").caption());
    // Each refill takes 300 from the opening 500, so 500, 200 and -100 pass, while 350 leaves a
    // remainder of 150 and fails.
    if (money > 500 || std::fmod(500 - money, 300) != 0)
      fail("money changed other than by refills: " + std::to_string(money));
  }

  // The pose shown and the timers agree.
  toolkit::Screen& r = g.room();
  const bool seated = r.image("Image7").visible(), lying = r.image("Image8").visible();
  // Equal values are the failure here: the decay timer must run exactly when the pose is not
  // shown. The recovery rule below goes one way only, so a seated pose without recovery passes.
  if (seated == r.timer("Timer3").enabled()) fail("toilet decay disagrees with the seated pose");
  if (r.timer("Timer4").enabled() && !seated) fail("toilet recovery runs while not seated");
  if (lying == r.timer("Timer2").enabled()) fail("sleep decay disagrees with the lying pose");
  if (r.timer("Timer5").enabled() && !lying) fail("sleep recovery runs while not lying");
  if (!seated && !lying && !w.visible()) fail("nobody is shown");
}

}  // namespace

void play(std::span<const std::uint8_t> bytes, const Failure& fail) {
  support::Game g;
  Reader in{bytes};
  // Enter and the arrows are listed twice, so they come up about twice as often as space, tab or
  // 65.
  constexpr int keys[] = {enter, left, up, right, down, enter, left, up, right, down, space, tab, 65};
  while (!in.done() && !g.app.ended()) {
    const std::uint8_t action = in.byte();
    switch (action % 8) {
      case 0:
      case 1:
      case 2:
        g.press(keys[in.byte() % std::size(keys)]);
        break;
      case 3:
        g.driver.advance(in.word() * 4);
        break;
      case 4:
      case 5: {
        // Anywhere on the display, in twips; the exit caption ends the game.
        const double x = in.word() % 12000, y = in.word() % 9000;
        toolkit::Screen* fridge = g.fridge();
        double lx, ly;
        toolkit::Screen* target = g.driver.screen_at(x, y, lx, ly);
        // Must be worked out before the click, which may remove the computer screen.
        const bool on_menu = target && target == g.computer() && target->widget_at(lx, ly) == &target->image("Image2");
        std::size_t food_before = 0;
        if (fridge)
          for (int i = 2; i <= 33; ++i) food_before += fridge->image("Image" + std::to_string(i)).visible();
        if (action % 8 == 4)
          g.driver.click(x, y);
        else
          g.driver.double_click(x, y);
        if (g.app.ended()) return;
        std::size_t food_after = 0;
        if (fridge)
          for (int i = 2; i <= 33; ++i) food_after += fridge->image("Image" + std::to_string(i)).visible();
        // Without a fridge both counts stay 0, so the pointer is not followed here.
        if (food_after < food_before && fridge->shape("Shape5").width() > 1000) fail("hunger above 1000 after eating");
        if (on_menu && g.computer()) fail("the computer screen still exists after leaving");
        break;
      }
      case 6:
        if (in.byte() % 2) {
          g.driver.move(in.word() % 12000, in.word() % 9000);
          break;
        }
        // Straight into the dispatch, as a platform might send it: any kind,
        // any screen id (gone, hidden, never made), presses without releases.
        g.app.dispatch({.kind = toolkit::Event::Kind(in.byte() % 10),
                        .time = g.driver.now(),
                        .screen = toolkit::ScreenId(in.byte() % 6),
                        .key = keys[in.byte() % std::size(keys)],
                        .repeat = in.byte() % 2 == 1,
                        .x = double(in.word() % 13000) - 500,
                        .y = double(in.word() % 10000) - 500,
                        .clicks = in.byte() % 4});
        break;
      case 7:
        // Straight to the fridge or the desk now and then, so visits happen.
        if (in.byte() % 2)
          g.open_fridge();
        else
          g.open_computer();
        break;
    }
    check(g, fail);
  }
}

}  // namespace fuzz

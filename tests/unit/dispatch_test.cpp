// The one dispatch every platform feeds: what a platform hears of the
// windows and when, the game's clock, the pointer, and replaying a session.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/exit_caption.h"
#include "game/shell/screen_names.h"
#include "support/game_fixture.h"
#include "support/session.h"
#include "toolkit/application.h"
#include "toolkit/event_log.h"
#include "toolkit/keys.h"

namespace {

using namespace toolkit;
using Kind = Event::Kind;

// Writes down what it hears, as a platform would act on it.
struct Listener final : WindowObserver {
  const Application* app = nullptr;
  std::vector<std::string> heard;
  std::string name(ScreenId id) const {
    const Screen* s = app->find(id);
    return s ? s->name() : "#" + std::to_string(id);
  }
  void created(const Screen& s) override {
    heard.push_back("created " + s.name() + (s.find("Label1") ? " " + s.label("Label1").caption() : ""));
  }
  void shown(ScreenId id) override { heard.push_back("shown " + name(id)); }
  void hidden(ScreenId id) override { heard.push_back("hidden " + name(id)); }
  void restacked(const std::vector<ScreenId>& order) override {
    std::string line = "restacked";
    for (ScreenId id : order) line += " " + name(id);
    heard.push_back(line);
  }
  void focused(ScreenId id) override { heard.push_back("focused " + (id ? name(id) : std::string("none"))); }
  void brought_forward(ScreenId id) override { heard.push_back("in front " + name(id)); }
  void destroyed(ScreenId id) override { heard.push_back("destroyed #" + std::to_string(id)); }
  void settled() override { heard.push_back("--"); }
};

struct Played : ::testing::Test {
  support::Game g;
  Listener listener;
  void SetUp() override {
    listener.app = &g.app;
    g.app.observe(&listener);
  }
  ScreenId id(const std::string& screen) const { return g.app.get(screen).id(); }
};

TEST_F(Played, APlatformHearsOfTheWindowsOnceEachEventIsOver) {
  using odnushka::shell::computer_screen, odnushka::shell::error_box;
  EXPECT_EQ(listener.heard,
            (std::vector<std::string>{"created Form1 ВЫХОД", "shown Form1", "restacked Form1", "focused Form1", "--"}));
  listener.heard.clear();
  g.open_computer();
  g.driver.double_click_on(computer_screen, 8000, 700);  // an icon: the error box with its message
  g.driver.click_on(computer_screen, 600, 6900);         // the start button
  g.driver.double_click_on(computer_screen, 8000, 700);  // the icon again
  g.driver.click_on(computer_screen, 600, 6900);
  g.driver.click_on(computer_screen, 2000, 6300);  // the menu's way back to the room
  const ScreenId computer = 2;
  EXPECT_EQ(listener.heard,
            (std::vector<std::string>{
                // Enter at the desk: the key's event made and filled the computer.
                "created Form3", "shown Form3", "restacked Form3 Form1", "focused Form3", "in front Form3", "--",
                // The key's release and the double click's first click and second press
                // change no window, and the platform hears nothing of them. Its release:
                // the box, already showing its message when the platform hears of it.
                "created Form4 " + g.error_box()->label("Label1").caption(), "shown Form4",
                "restacked Form4 Form3 Form1", "focused Form4", "in front Form4", "--",
                // The start button: the computer takes the keys back from the box.
                "focused Form3", "--",
                // A message to the open box: its stacking unchanged, it comes in front
                // all the same (the window system may have put the computer over it).
                "focused Form4", "in front Form4", "--", "focused Form3", "--",
                // Back to the room: the computer goes, the box stays above, the room takes the keys.
                "destroyed #" + std::to_string(computer), "restacked Form4 Form1", "focused Form1", "--"}));
  EXPECT_NE(g.error_box(), nullptr);
}

TEST_F(Played, AScreenMadeAnewNeverTakesTheIdOfTheOneBefore) {
  g.open_computer();
  const ScreenId first = id(odnushka::shell::computer_screen);
  g.driver.click_on(odnushka::shell::computer_screen, 600, 6900);
  g.driver.click_on(odnushka::shell::computer_screen, 2000, 6300);
  ASSERT_EQ(g.computer(), nullptr);
  g.put_walker(3400, 3960);
  g.press(keys::enter);
  ASSERT_NE(g.computer(), nullptr);
  EXPECT_NE(g.computer()->id(), first);
  EXPECT_EQ(g.app.find(first), nullptr);
}

TEST_F(Played, TheClockMovesToEachEventsTimeAndNeverBack) {
  g.app.dispatch({.kind = Kind::key_down, .time = 700, .key = keys::left});
  EXPECT_EQ(g.app.now(), 700);
  g.app.dispatch({.kind = Kind::key_up, .time = 650, .key = keys::left});  // stamped a little earlier
  EXPECT_EQ(g.app.now(), 700);
  // A timer a handler starts is due one interval after the event that started it.
  g.put_walker(1400, 3360);
  g.app.dispatch({.kind = Kind::key_down, .time = 900, .key = keys::enter});  // sits down: the toilet timer starts
  ASSERT_TRUE(g.room().timer("Timer4").enabled());
  const float hunger = g.bar(g.room(), "Shape5");
  g.app.dispatch({.kind = Kind::timers, .time = 1399});
  EXPECT_EQ(g.bar(g.room(), "Shape5"), hunger - 5);  // the decay timers, due at 1000
  const float toilet = g.bar(g.room(), "Shape7");
  g.app.dispatch({.kind = Kind::timers, .time = 1400});
  EXPECT_NE(g.bar(g.room(), "Shape7"), toilet);  // the toilet's first tick, 500 ms after Enter
}

TEST_F(Played, APressWhereThePointerWasIsNoMoveAndAReleaseGoesWhereThePressWent) {
  const ScreenId room = id(odnushka::shell::room_screen);
  Label& exit = g.room().label("Label1");
  g.app.dispatch({.kind = Kind::pointer_move, .screen = room, .x = 11000, .y = 8500});  // onto the caption
  ASSERT_EQ(exit.fore_color(), odnushka::shell::exit_green);
  g.room().on_mouse_move();  // the caption turns yellow again, behind the pointer's back
  g.app.dispatch({.kind = Kind::pointer_down, .screen = room, .x = 11000, .y = 8500, .clicks = 1});
  EXPECT_EQ(exit.fore_color(), odnushka::shell::exit_yellow);  // no move was made up
  g.app.dispatch({.kind = Kind::pointer_down, .screen = room, .x = 9000, .y = 8500, .clicks = 1});
  EXPECT_EQ(exit.fore_color(), odnushka::shell::exit_yellow);  // a press elsewhere is first a move there
  g.app.dispatch({.kind = Kind::pointer_move, .screen = room, .x = 11000, .y = 8500});
  EXPECT_EQ(exit.fore_color(), odnushka::shell::exit_green);

  // The error box's OK destroys it on release; a release meant for it never
  // reaches the box made afresh by the next message.
  g.open_computer();
  g.driver.double_click_on(odnushka::shell::computer_screen, 8000, 700);
  const ScreenId box = g.error_box()->id();
  g.app.dispatch({.kind = Kind::pointer_down, .screen = box, .x = 2000, .y = 1500, .clicks = 1});
  g.app.dispatch({.kind = Kind::pointer_up, .screen = box, .x = 2000, .y = 1500});
  ASSERT_EQ(g.error_box(), nullptr);
  g.driver.double_click_on(odnushka::shell::computer_screen, 8000, 700);
  g.app.dispatch({.kind = Kind::pointer_up, .screen = box, .x = 2000, .y = 1500});
  EXPECT_NE(g.error_box(), nullptr);
}

TEST_F(Played, NothingIsDispatchedOnceTheGameHasEnded) {
  g.driver.click(11000, 8500);
  ASSERT_TRUE(g.app.ended());
  listener.heard.clear();
  const std::string before = support::describe(g.app);
  g.app.dispatch({.kind = Kind::timers, .time = 100000});
  g.app.dispatch({.kind = Kind::key_down, .time = 100000, .key = keys::left});
  EXPECT_EQ(support::describe(g.app), before);
  EXPECT_TRUE(listener.heard.empty());
}

// A session recorded as it is dispatched replays into a fresh game to
// exactly the same state, also after the text round trip.
TEST(Replay, ARecordedSessionLeavesTheSameState) {
  std::vector<std::string> lines;
  support::Game played;
  played.app.on_dispatch = [&](const Event& e) { lines.push_back(toolkit::event_line(e)); };
  // Only events from here on: the walker walks to the fridge and the desk.
  played.press(keys::right, 15);
  played.press(keys::up, 6);
  played.driver.advance(2500);
  played.press(keys::enter);
  ASSERT_NE(played.fridge(), nullptr);
  const Image& sausage = played.fridge()->image("Image29");
  played.driver.click(sausage.left() + 30, sausage.top() + 30);
  played.driver.advance(1234);
  played.driver.click_on(odnushka::shell::fridge_screen, 10000, 4400);  // OK
  played.press(keys::down, 3);
  played.press(keys::left, 17);
  played.press(keys::down, 3);
  played.press(keys::enter);
  ASSERT_NE(played.computer(), nullptr);
  played.driver.double_click_on(odnushka::shell::computer_screen, 8000, 700);
  played.driver.advance(7000);
  ASSERT_NE(played.error_box(), nullptr);
  played.app.dispatch({.kind = Kind::moved,
                       .time = played.driver.now(),
                       .screen = played.error_box()->id(),
                       .x = 3000.5,
                       .y = 1000.25});
  played.driver.click_on(odnushka::shell::computer_screen, 600, 6900);
  played.driver.click_on(odnushka::shell::computer_screen, 2000, 6300);
  played.press(keys::right, 2);

  std::vector<Event> events;
  for (const std::string& line : lines) {
    const auto e = toolkit::parse_event_line(line);
    ASSERT_TRUE(e) << line;
    events.push_back(*e);
  }
  support::Game again;
  support::replay(again.app, events);
  EXPECT_EQ(support::describe(again.app), support::describe(played.app));
}

}  // namespace

// The toolkit's contract: who gets the pointer, when timers tick, what the
// screen operations do, and how push buttons take the keyboard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_driver.h"
#include "toolkit/application.h"
#include "toolkit/keys.h"

namespace {

using namespace toolkit;
using platform::headless::HeadlessDriver;

// Builds small screens, timers and applications by hand and checks what the toolkit does with
// pointer, clock and key input. The screen fixtures define their designs in SetUp and show one; a
// design's bind hooks handlers onto the new screen, and these write to a log or to counters held
// by the fixture. The headless driver then plays the user and moves time. The timer tests do
// without screens: they set a manual clock and call run_due themselves, so a tick can come only
// where the test asks for it.
struct Log {
  std::vector<std::string> events;
  // The handler keeps its own copy of the text but only a pointer to this Log, so the Log must not
  // move or go away while handlers can still run.
  std::function<void()> note(std::string what) {
    return [this, what] { events.push_back(what); };
  }
};

// A screen of overlapping widgets, top first: a hidden picture, a shape over
// everything, a caption, a picture under it, a picture-less hot spot.
struct RoutingScreen : ::testing::Test {
  // The driver is built from app, so app has to come first.
  Application app{nullptr};
  HeadlessDriver driver{app};
  Log log;

  void SetUp() override {
    ScreenDesign d{.name = "S", .title = "S", .area = {0, 0, 12000, 9000}};
    d.widgets = {
        {"Hidden", WidgetKind::image, 0, 0, 50, 50, {.visible = false}},
        {"Shape", WidgetKind::shape, 0, 0, 300, 300},
        {"Caption", WidgetKind::label, 0, 0, 100, 100, {.back_style = 0}},
        {"Under", WidgetKind::image, 50, 50, 100, 100},
        {"Spot", WidgetKind::image, 200, 200, 50, 50},
    };
    d.bind = [this](Screen& s, Application&) {
      // The hidden picture gets handlers too, so that an event sent to it by mistake would show in
      // the log. The shape gets none; a pointer over it is expected to reach the screen.
      for (auto* name : {"Hidden", "Caption", "Under", "Spot"}) {
        Widget* w = s.find(name);
        w->on_mouse_move = log.note(std::string(name) + " move");
        w->on_click = log.note(std::string(name) + " click");
        w->on_dbl_click = log.note(std::string(name) + " dblclick");
      }
      s.on_mouse_move = log.note("screen move");
    };
    app.define(d);
    app.show("S");
  }
};

// Caption covers 0 to 100 and Under 50 to 150. At (60, 60) both match and the one listed first
// wins; at x = 100 Caption has ended and Under takes over. Each move gives exactly one event, even
// when the pointer stays on the same widget.
TEST_F(RoutingScreen, PointerGoesToTheTopmostVisiblePictureOrCaption) {
  const std::pair<std::pair<double, double>, const char*> cases[] = {
      {{10, 10}, "Caption move"},  // the hidden picture above takes nothing, the shape is see-through
      {{60, 60}, "Caption move"},  // the earlier widget wins where two overlap
      {{99.9, 10}, "Caption move"},  {{100, 60}, "Under move"},  // right edges are exclusive
      {{149, 149}, "Under move"},    {{220, 220}, "Spot move"},  // no picture, still takes the mouse
      {{280, 280}, "screen move"},                               // over the shape only: bare screen
      {{5000, 5000}, "screen move"},
  };
  for (auto [at, who] : cases) {
    log.events.clear();
    driver.move(at.first, at.second);
    EXPECT_EQ(log.events, std::vector<std::string>{who}) << at.first << "," << at.second;
  }
}

TEST_F(RoutingScreen, ClicksAndDoubleClicksReachTheWidgetTheyBeganOn) {
  driver.click(220, 220);
  driver.double_click(120, 120);
  // Only clicks matter here, so the move events are dropped. The second press of a double click
  // gives a dblclick and no further click.
  std::erase_if(log.events, [](auto& e) { return e.ends_with("move"); });
  EXPECT_EQ(log.events, (std::vector<std::string>{"Spot click", "Under click", "Under dblclick"}));

  // Pressed on one widget, released on another: no click at all.
  log.events.clear();
  Screen& s = app.get("S");
  // The last argument is the number of the press in a quick series: 1 here, 3 for the third click
  // below.
  s.mouse_down(220, 220, 1);
  s.mouse_up(120, 120);
  EXPECT_TRUE(log.events.empty());

  // A third quick click is a click again.
  s.mouse_down(120, 120, 3);
  s.mouse_up(120, 120);
  EXPECT_EQ(log.events, std::vector<std::string>{"Under click"});
}

TEST(Timers, FirstTickOneIntervalAfterStartThenEveryInterval) {
  ManualClock clock;
  Scheduler scheduler(clock);
  // The timer is made at 1000, not at zero, to show that the first interval counts from its start:
  // 1000 + 500 = 1500.
  clock.set(1000);
  Timer t(scheduler, "T", 500, true);
  std::vector<std::int64_t> ticks;
  t.on_timer = [&] { ticks.push_back(clock.now_ms()); };
  for (std::int64_t ms = 1000; ms <= 3000; ms += 100) {
    clock.set(ms);
    scheduler.run_due();
  }
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{1500, 2000, 2500, 3000}));
}

TEST(Timers, AStallGivesOneTickNotABurst) {
  ManualClock clock;
  Scheduler scheduler(clock);
  Timer t(scheduler, "T", 100, true);
  int ticks = 0;
  t.on_timer = [&] { ++ticks; };
  clock.set(1050);  // ten intervals asleep
  scheduler.run_due();
  EXPECT_EQ(ticks, 1);
  // The next tick is counted from the late one, 1050 + 100, and not from the old grid, which would
  // give 1100.
  EXPECT_EQ(scheduler.next_due(), 1150);
}

// A timer that is off has no due time. Switched on at 200 it is due at 700, and switching it on
// again at 400 leaves that alone; a restart would have moved it to 900.
TEST(Timers, SwitchingOnRestartsFromNowAndSwitchingOnAgainKeepsThePeriod) {
  ManualClock clock;
  Scheduler scheduler(clock);
  Timer t(scheduler, "T", 500, false);
  EXPECT_EQ(scheduler.next_due(), std::nullopt);
  clock.set(200);
  t.set_enabled(true);
  EXPECT_EQ(scheduler.next_due(), 700);
  clock.set(400);
  t.set_enabled(true);
  EXPECT_EQ(scheduler.next_due(), 700);
}

TEST(Timers, ATimerCanSwitchItselfOffOrDestroyAnotherWhileTicking) {
  ManualClock clock;
  Scheduler scheduler(clock);
  auto a = std::make_unique<Timer>(scheduler, "A", 100, true);
  auto b = std::make_unique<Timer>(scheduler, "B", 100, true);
  int b_ticks = 0;
  // Both timers are due at 100 and A runs first, so B disappears while its own tick is still
  // waiting in the same run_due. The scheduler must neither call B afterwards nor plan another
  // tick for A, which has switched itself off.
  a->on_timer = [&] {
    b.reset();
    a->set_enabled(false);
  };
  b->on_timer = [&] { ++b_ticks; };
  clock.set(100);
  scheduler.run_due();
  EXPECT_EQ(b_ticks, 0);
  EXPECT_FALSE(a->enabled());
  EXPECT_EQ(scheduler.next_due(), std::nullopt);
}

struct Lifecycle : ::testing::Test {
  Application app{nullptr};
  HeadlessDriver driver{app};
  // The counters live in the fixture and not on the screen, so they still count after Other is
  // destroyed and made again.
  int loads = 0, ticks = 0;

  void SetUp() override {
    app.define({.name = "Base", .title = "Base", .area = {0, 0, 12000, 9000}});
    ScreenDesign d{.name = "Other", .title = "Other", .area = {0, 0, 12000, 9000}};
    d.timers = {{"Timer1", 1000, true}};
    d.widgets = {{"Image1", WidgetKind::image, 0, 0, 100, 100}};
    d.bind = [this](Screen& s, Application& a) {
      s.on_load = [this] { ++loads; };
      s.timer("Timer1").on_timer = [this] { ++ticks; };
      // The handler belongs to the image on the screen it destroys, so the screen goes while its
      // own click is being handled.
      s.image("Image1").on_click = [&a] { a.destroy("Other"); };  // a screen closing itself
    };
    app.define(d);
    app.show("Base");
  }
};

TEST_F(Lifecycle, ShowCreatesOnceHideKeepsStateAndTicking) {
  EXPECT_EQ(app.find("Other"), nullptr);
  Screen& other = app.show("Other");
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(app.active(), &other);
  other.image("Image1").set_left(500);
  app.hide("Other");
  EXPECT_EQ(app.active()->name(), "Base");
  // Hiding does not stop Timer1: three seconds on the hidden screen give three ticks. The later
  // show returns the same object without a second on_load.
  driver.advance(3000);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(&app.show("Other"), &other);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(other.image("Image1").left(), 500);
}

TEST_F(Lifecycle, DestroyFromItsOwnClickStopsTimersAndTheNextShowStartsAfresh) {
  app.show("Other").image("Image1").set_left(50);
  driver.advance(1500);
  EXPECT_EQ(ticks, 1);
  // The image was moved to Left 50, so x = 60 hits it. After this click any reference to the old
  // screen is dead; the test looks it up by name instead.
  driver.click(60, 10);
  EXPECT_EQ(app.find("Other"), nullptr);
  EXPECT_EQ(app.active()->name(), "Base");
  driver.advance(5000);
  EXPECT_EQ(ticks, 1);
  Screen& again = app.show("Other");
  EXPECT_EQ(again.image("Image1").left(), 0);
  EXPECT_EQ(loads, 2);
}

struct Buttons : ::testing::Test {
  Application app{nullptr};
  HeadlessDriver driver{app};
  Log log;

  void SetUp() override {
    ScreenDesign base{.name = "Base", .title = "Base", .area = {0, 0, 12000, 9000}};
    base.bind = [](Screen& s, Application& a) {
      // Base opens the dialog on key down, so the same key is still held when the dialog becomes
      // active.
      s.on_key_down = [&a](int key) {
        if (key == keys::enter) a.show("Dialog");
      };
    };
    app.define(base);
    ScreenDesign d{.name = "Dialog", .title = "Dialog", .area = {0, 0, 12000, 9000}};
    // The buttons are listed against their tab order, so a focus taken from list order instead of
    // tab_index would land on Command2 and fail the tests.
    d.widgets = {
        {"Command2", WidgetKind::button, 0, 1000, 900, 400, {.caption = "Second", .tab_index = 1}},
        {"Command1", WidgetKind::button, 0, 0, 900, 400, {.caption = "First", .tab_index = 0}},
    };
    d.bind = [this](Screen& s, Application&) {
      s.button("Command1").on_click = log.note("first");
      s.button("Command2").on_click = log.note("second");
    };
    app.define(d);
    app.show("Base");
  }
  // Use this only after Enter on Base has opened the dialog.
  Screen& dialog() { return app.get("Dialog"); }
};

TEST_F(Buttons, TheKeyThatOpenedTheScreenNeverWorksItsButtons) {
  // The repeats and the release arrive with Command1 already focused, yet they must not press it:
  // the key went down before the dialog existed.
  driver.key_down(keys::enter);  // opens the dialog
  driver.key_down(keys::enter, true);
  driver.key_down(keys::enter, true);
  driver.key_up(keys::enter);
  EXPECT_TRUE(log.events.empty());
  EXPECT_EQ(dialog().focused_button(), &dialog().button("Command1"));
  driver.press(keys::enter);  // a fresh press does
  EXPECT_EQ(log.events, std::vector<std::string>{"first"});
}

TEST_F(Buttons, TabOrderSpaceOnReleaseAndDisabledButtons) {
  driver.press(keys::enter);
  driver.press(keys::tab);
  EXPECT_EQ(dialog().focused_button(), &dialog().button("Command2"));
  // Space works the button when it is released, so the log stays empty until key_up.
  driver.key_down(keys::space);
  EXPECT_TRUE(log.events.empty());
  driver.key_up(keys::space);
  EXPECT_EQ(log.events, std::vector<std::string>{"second"});

  log.events.clear();
  dialog().focus(&dialog().button("Command1"));
  dialog().button("Command1").set_enabled(false);  // focus moves on
  EXPECT_EQ(dialog().focused_button(), &dialog().button("Command2"));
  // (100, 100) is on the disabled Command1 and gives nothing; (100, 1100) is on Command2, which
  // starts at 1000.
  driver.click(100, 100);
  EXPECT_TRUE(log.events.empty());
  driver.click(100, 1100);
  EXPECT_EQ(log.events, std::vector<std::string>{"second"});
}

TEST(Widgets, SizesAreNeverNegativeAndTwipsAreKeptAsWritten) {
  ManualClock clock;
  Scheduler scheduler(clock);
  Screen s("S", "S", WindowStyle::full_screen, {0, 0, 12000, 9000}, colors::menu_text, scheduler);
  Shape& bar = s.add<Shape>("Bar", Rect{0, 0, 3, 105}, true, Shape::Style{});
  // 3 - 5 would be -2, and the width stops at 0. A bar can therefore shrink by a fixed step
  // without a check of its own.
  bar.set_width(bar.width() - 5);
  EXPECT_EQ(bar.width(), 0);
  Image& im = s.add<Image>("Im", Rect{0, 0, 10, 10}, true, nullptr);
  // The half twip must come back unrounded.
  im.move(1400.0f, 1163.5f);
  EXPECT_EQ(im.left(), 1400.0f);
  EXPECT_EQ(im.top(), 1163.5f);
}

}  // namespace

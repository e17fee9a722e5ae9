// The window mirror's rules as timelines: the game played as on a desktop,
// what the window manager does in between, and what the mirror did to the
// native windows, on the events' time alone.

#include "platform/sdl/window_mirror.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/setup.h"
#include "game/shell/screen_names.h"
#include "recording_windows.h"
#include "support/game_fixture.h"
#include "toolkit/keys.h"

namespace {

using namespace platform::sdl;
using odnushka::shell::computer_screen, odnushka::shell::error_box, odnushka::shell::fridge_screen,
    odnushka::shell::room_screen;
using Kind = toolkit::Event::Kind;
using Done = std::vector<std::string>;

constexpr const char* box = "Ошибка";  // the box's title, which is all a window system knows it by
constexpr Place box_place{131, 150};   // its inner area's place: 1965, 2250 twips

struct Desk {
  toolkit::Application app{support::blank_picture};
  support::RecordingWindows windows;
  std::unique_ptr<WindowMirror> mirror;
  std::int64_t time = 1000;

  // The game started under a manager with these ways; what start-up did is
  // left out of done.
  void start(ManagerWays ways = {}, DisplayFacts display = {}) {
    windows.ways = ways;
    odnushka::define_screens(app);
    mirror = std::make_unique<WindowMirror>(app, windows, display);
    app.observe(mirror.get());
    odnushka::start(app);
    windows.done.clear();
  }
  ~Desk() { app.observe(nullptr); }

  Done take() { return std::exchange(windows.done, {}); }
  void later(std::int64_t ms) { time += ms; }
  toolkit::ScreenId id(const std::string& screen) const { return app.get(screen).id(); }
  void dispatch(toolkit::Event e) {
    e.time = time;
    app.dispatch(e);
  }
  void press(int key) {
    dispatch({.kind = Kind::key_down, .screen = id(room_screen), .key = key});
    dispatch({.kind = Kind::key_up, .screen = id(room_screen), .key = key});
  }
  void click(const std::string& screen, double x, double y, int clicks = 1) {
    dispatch({.kind = Kind::pointer_down, .screen = id(screen), .x = x, .y = y, .clicks = clicks});
    dispatch({.kind = Kind::pointer_up, .screen = id(screen), .x = x, .y = y});
  }
  void open_computer() {
    app.get(room_screen).image("Image2").move(3400, 3960);
    press(toolkit::keys::enter);
  }
  void open_fridge() {
    app.get(room_screen).image("Image2").move(6600, 2760);
    press(toolkit::keys::enter);
  }
  void show_a_message() { click(computer_screen, 8000, 700), click(computer_screen, 8000, 700, 2); }
  void leave_the_computer() { click(computer_screen, 600, 6900), click(computer_screen, 2000, 6300); }
  void ok() { click(error_box, 2000, 1500); }

  // The window system tells of a window, and the game hears what the mirror says.
  std::optional<toolkit::Event> hear(const std::string& title, SDL_WindowEventID what, Place at = {}) {
    SDL_WindowEvent e{};
    e.type = SDL_WINDOWEVENT;
    e.windowID = windows.id_of(title);
    e.event = Uint8(what);
    e.data1 = at.x, e.data2 = at.y;
    std::optional<toolkit::Event> heard = mirror->heard(e, time);
    if (heard) app.dispatch(*heard);
    return heard;
  }
};

struct Mirrored : ::testing::Test, Desk {};

TEST_F(Mirrored, StartsWithTheRoomInFrontWithTheKeys) {
  windows.ways = {};
  odnushka::define_screens(app);
  mirror = std::make_unique<WindowMirror>(app, windows, DisplayFacts{});
  app.observe(mirror.get());
  odnushka::start(app);
  EXPECT_EQ(take(), (Done{"create Form1", "show Form1", "activate Form1", "keys Form1"}));
}

TEST_F(Mirrored, ShowsRaisesAndFocusesTheScreensTheGameShows) {
  start();
  open_computer();
  EXPECT_EQ(take(), (Done{"create Form3", "show Form3", "activate Form3", "keys Form3"}));
  show_a_message();
  EXPECT_EQ(take(), (Done{"create Ошибка", "tie Ошибка to Form3", "show Ошибка", "activate Ошибка", "keys Ошибка"}));
  leave_the_computer();
  EXPECT_EQ(take(), (Done{"keys Form3", "destroy Form3", "tie Ошибка to Form1", "keys Form1"}));
}

// --- placing a dialog past its frame ------------------------------------------

TEST_F(Mirrored, TheBoxIsPlacedByItsInnerAreaOnceTheManagerFramedIt) {
  const struct {
    const char* what;
    bool frame_told;
    std::vector<Place> offsets;  // where each request lands past the place asked, creation first
    Done places;                 // what the mirror asked for, as shown and once it heard where the box went
  } cases[] = {
      {"a manager that tells its frame: asked once more", true, {{4, 22}}, {"place Ошибка 131,150"}},
      {"one that does not: the offset undone", false, {{4, 22}}, {"place Ошибка 131,150", "place Ошибка 127,128"}},
      {"one that lands each request differently: three tries",
       false,
       {{4, 22}, {4, 22}, {6, 24}, {5, 23}},
       {"place Ошибка 131,150", "place Ошибка 127,128", "place Ошибка 125,126", "place Ошибка 126,127"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Desk run;
    run.start();
    run.windows.frame_told = c.frame_told;
    run.windows.frame_offsets = c.offsets;
    run.open_computer();
    run.take();
    run.show_a_message();
    run.hear(box, SDL_WINDOWEVENT_MOVED, run.windows.at(box));
    Done places;
    for (const std::string& d : run.take())
      if (d.starts_with("place ")) places.push_back(d);
    EXPECT_EQ(places, c.places);
    EXPECT_EQ(run.windows.at(box), box_place);
  }
}

TEST_F(Mirrored, AManagerThatRefusesToMoveTheBoxIsAskedThreeTimesAndLeftBe) {
  start();
  windows.frame_told = false;
  windows.frame_offsets = {{4, 22}};
  windows.refuses_moves = true;
  open_computer();
  show_a_message();
  take();
  hear(box, SDL_WINDOWEVENT_MOVED, windows.at(box));
  EXPECT_EQ(take(), (Done{"place Ошибка 127,128", "place Ошибка 123,106", "place Ошибка 119,84"}));
}

TEST_F(Mirrored, ABoxThePlayerMovedStaysWhereTheyPutIt) {
  start(ManagerWays{}, DisplayFacts{.bounds = {0, 0, 800, 600}, .fit = toolkit::render::whole_scale(2)});
  open_computer();
  show_a_message();
  hear(box, SDL_WINDOWEVENT_MOVED, windows.at(box));  // framed where it belongs
  take();
  windows.move(box, {200, 100});
  const std::optional<toolkit::Event> heard = hear(box, SDL_WINDOWEVENT_MOVED, {200, 100});
  ASSERT_TRUE(heard);
  EXPECT_EQ(*heard, (toolkit::Event{.kind = Kind::moved, .time = time, .screen = id(error_box), .x = 1500, .y = 750}));
  show_a_message();
  const Done done = take();
  EXPECT_EQ(std::count_if(done.begin(), done.end(), [](const std::string& d) { return d.starts_with("place "); }), 0)
      << "a new message moves nothing";
  EXPECT_EQ(windows.at(box), (Place{200, 100}));
}

TEST_F(Mirrored, OnADisplayTooSmallTheBoxOpensAtItsShrunkPlaceAndItsMovesMapBack) {
  start(ManagerWays{},
        DisplayFacts{.bounds = {0, 0, 640, 480}, .fit = toolkit::render::fit_game_to_display(640, 480, 1)});
  open_computer();
  show_a_message();
  EXPECT_EQ(windows.at(box), (Place{105, 120})) << "1965, 2250 twips at four fifths";
  hear(box, SDL_WINDOWEVENT_MOVED, windows.at(box));
  take();
  windows.move(box, {200, 100});
  const std::optional<toolkit::Event> heard = hear(box, SDL_WINDOWEVENT_MOVED, {200, 100});
  ASSERT_TRUE(heard);
  EXPECT_EQ(*heard, (toolkit::Event{.kind = Kind::moved, .time = time, .screen = id(error_box), .x = 3750, .y = 1875}));
}

// The manager's move is its answer only where it framed the box: with no
// manager, and on Windows, the box's first move is the player's drag (or
// another program's move), and it stays through later messages. A box
// closed and shown again opens at its stored place.
TEST_F(Mirrored, ABoxMovedOtherwiseThanByTheManagerPlacingItStaysThroughEveryMessage) {
  const struct {
    const char* what;
    bool frames, frame_told;
    std::vector<Place> offsets;
  } cases[] = {
      {"no manager, or Windows: the first move is the player's", false, false, {}},
      {"a manager that tells its frame", true, true, {{4, 22}}},
      {"one that does not", true, false, {{4, 22}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Desk run;
    run.start();
    run.windows.frames = c.frames;
    run.windows.frame_told = c.frame_told;
    run.windows.frame_offsets = c.offsets;
    run.open_computer();
    run.show_a_message();
    if (c.frames) run.hear(box, SDL_WINDOWEVENT_MOVED, run.windows.at(box));  // where the manager put it
    ASSERT_EQ(run.windows.at(box), box_place);
    run.take();
    run.windows.move(box, {300, 200});
    const std::optional<toolkit::Event> heard = run.hear(box, SDL_WINDOWEVENT_MOVED, {300, 200});
    ASSERT_TRUE(heard) << "the game hears where the box went";
    EXPECT_EQ(heard->kind, Kind::moved);
    run.show_a_message();
    run.show_a_message();
    for (const std::string& d : run.take()) EXPECT_FALSE(d.starts_with("place ")) << d;
    EXPECT_EQ(run.windows.at(box), (Place{300, 200}));

    run.ok();
    run.show_a_message();
    if (c.frames) run.hear(box, SDL_WINDOWEVENT_MOVED, run.windows.at(box));
    EXPECT_EQ(run.windows.at(box), box_place) << "made anew at its stored place";
  }
}

// Whatever the window system did to the stacking, a message brings the box
// in front and activates it: a click on the computer's desktop raised the
// computer over it on the display (on Windows nothing ties the box to it),
// though the game's own stacking still has the box in front.
TEST_F(Mirrored, EveryMessageRaisesAndActivatesTheBox) {
  for (const DialogFocus focus : {DialogFocus::activate, DialogFocus::keys_only}) {
    SCOPED_TRACE(int(focus));
    Desk run;
    run.start(ManagerWays{.dialog_focus = focus});
    run.open_computer();
    run.show_a_message();
    run.take();
    run.click(computer_screen, 6750, 4500);  // bare desktop beside the box
    EXPECT_EQ(run.take(), (Done{"keys Form3"}));
    run.show_a_message();
    const char* raised = focus == DialogFocus::activate ? "activate Ошибка" : "raise Ошибка";
    EXPECT_EQ(run.take(), (Done{raised, "keys Ошибка"}));
  }
}

// --- the full-screen state ----------------------------------------------------

TEST_F(Mirrored, AFullScreenTheManagerFramedAsksForItsFullScreenStateOnce) {
  start(ManagerWays{.full_screen_state = true});
  hear("Form1", SDL_WINDOWEVENT_MOVED, {0, 21});  // below a title bar
  hear("Form1", SDL_WINDOWEVENT_MOVED, {0, 21});  // still: the manager may refuse, and asking again loops
  EXPECT_EQ(take(), (Done{"full screen Form1"}));
  open_fridge();
  EXPECT_EQ(take(), (Done{"create Form2", "show Form2", "full screen Form2", "full screen Form2", "activate Form2",
                          "keys Form2"}))
      << "every full screen after the first asks once mapped, and again as it comes in front";
  click(fridge_screen, 10200, 4450);  // OK: back to the room
  EXPECT_EQ(take(), (Done{"hide Form2", "full screen Form1", "keys Form1"})) << "the room takes the full screen back";
}

TEST_F(Mirrored, AManagerWithOneFullScreenAtATimeHasItAskedForBeforeTheMap) {
  start(ManagerWays{.full_screen_ask = FullScreenAsk::before_map, .full_screen_state = true});
  hear("Form1", SDL_WINDOWEVENT_MOVED, {0, 21});
  take();
  open_fridge();
  EXPECT_EQ(take(), (Done{"create Form2", "full screen Form2", "show Form2", "full screen Form2", "activate Form2",
                          "keys Form2"}));
}

TEST_F(Mirrored, ACompositorThatTilesAFullScreenIsAskedForItsFullScreenState) {
  start(wayland_compositor_ways());
  hear("Form1", SDL_WINDOWEVENT_SIZE_CHANGED, {800, 600});  // floated over the whole display
  open_fridge();
  click(fridge_screen, 10200, 4450);  // OK: back to the room
  const Done floated = take();
  EXPECT_EQ(std::count(floated.begin(), floated.end(), "full screen Form2"), 0) << "a display covered needs no asking";
  hear("Form1", SDL_WINDOWEVENT_SIZE_CHANGED, {796, 575});  // tiled below a title bar
  EXPECT_EQ(take(), (Done{"full screen Form1"}));
  open_fridge();
  EXPECT_EQ(take(), (Done{"full screen Form2", "show Form2", "full screen Form2", "activate Form2", "keys Form2"}))
      << "the full screens after it ask before they map";
  click(fridge_screen, 10200, 4450);
  EXPECT_EQ(take(), (Done{"hide Form2", "full screen Form1", "keys Form1"})) << "the room takes the full screen back";
}

TEST_F(Mirrored, WithoutAFullScreenStateTheFrameIsMovedOffTheDisplay) {
  windows.frame_told = false;
  windows.frame_offsets = {{0, 0}, {2, 21}};
  start();
  hear("Form1", SDL_WINDOWEVENT_MOVED, {2, 21});
  EXPECT_EQ(take(), (Done{"place Form1 -2,-21"}));
}

TEST_F(Mirrored, OnlyTheFullScreenInFrontAsksWhenMovedAside) {
  start(ManagerWays{.full_screen_state = true});
  hear("Form1", SDL_WINDOWEVENT_MOVED, {0, 21});
  open_fridge();
  take();
  hear("Form1", SDL_WINDOWEVENT_MOVED, {800, 0});  // put aside behind the fridge
  EXPECT_EQ(take(), Done{});
}

// --- minimized windows ---------------------------------------------------------

TEST_F(Mirrored, ABoxThePlayerMinimizedStaysSoUntilItTakesTheKeys) {
  start();
  open_computer();
  show_a_message();
  windows.minimize(box);
  hear(box, SDL_WINDOWEVENT_MINIMIZED);
  leave_the_computer();
  const Done left = take();
  EXPECT_EQ(std::count(left.begin(), left.end(), "raise Ошибка"), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), "restore Ошибка"), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), "tie Ошибка to Form1"), 0) << "tied anew only as it comes back";
  open_computer();
  show_a_message();
  EXPECT_EQ(take(), (Done{"create Form3", "show Form3", "activate Form3", "keys Form3", "restore Ошибка",
                          "tie Ошибка to Form3", "activate Ошибка", "keys Ошибка"}));
}

TEST_F(Mirrored, ABoxTiedToTheScreenMinimizedGoesWithIt) {
  const struct {
    DialogTie tie;
    bool box_raised;
  } cases[] = {
      {DialogTie::transient, false},  // the manager minimizes it along: raising it would bring both back
      {DialogTie::group, true},       // it stays on the display, above the room
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.tie));
    Desk run;
    run.start(ManagerWays{.tie = c.tie});
    run.open_computer();
    run.show_a_message();
    run.click(computer_screen, 600, 6900);  // the computer takes the keys
    run.take();
    run.windows.minimize("Form3");
    const std::optional<toolkit::Event> heard = run.hear("Form3", SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->screen, run.id(room_screen)) << "the keys go to the screen left in front";
    const Done done = run.take();
    EXPECT_EQ(std::count(done.begin(), done.end(), "raise Ошибка") == 1, c.box_raised);
    EXPECT_EQ(std::count(done.begin(), done.end(), "keys Form1"), 1);
  }
}

// --- focus ---------------------------------------------------------------------

TEST_F(Mirrored, WhatARaiseMayHaveMovedTheKeysAreGivenBackWithoutActivatingIt) {
  start();
  open_fridge();
  take();
  // The fridge keeps the keys while the room comes in front of it.
  mirror->restacked({id(room_screen), id(fridge_screen)});
  mirror->settled();
  EXPECT_EQ(take(), (Done{"activate Form2", "raise Form1", "keys Form2"}));
}

TEST_F(Mirrored, UnderAManagerThatLetsGoOfItsFullScreenTheBoxIsRaisedAndGivenTheKeys) {
  start(ManagerWays{.dialog_focus = DialogFocus::keys_only});
  open_computer();
  take();
  show_a_message();
  const Done done = take();
  EXPECT_EQ(std::count(done.begin(), done.end(), "raise Ошибка"), 1);
  EXPECT_EQ(std::count(done.begin(), done.end(), "activate Ошибка"), 0);
}

TEST_F(Mirrored, FocusTheManagerMovesRightAfterUsIsTakenBackByTheEventsTime) {
  start();
  open_fridge();
  take();
  later(focus_settle_ms - 1);
  EXPECT_FALSE(hear("Form1", SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(take(), (Done{"keys Form2"})) << "the manager handed it on by itself";
  later(focus_settle_ms);
  const std::optional<toolkit::Event> heard = hear("Form1", SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(heard) << "the player's own choice, later";
  EXPECT_EQ(*heard, (toolkit::Event{.kind = Kind::focus_gained, .time = time, .screen = id(room_screen)}));
  EXPECT_EQ(take(), Done{}) << "already in front with the keys";
}

TEST_F(Mirrored, TheCloseButtonAndALostDrawingReachTheirScreens) {
  start();
  open_computer();
  show_a_message();
  const std::optional<toolkit::Event> close = hear(box, SDL_WINDOWEVENT_CLOSE);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->kind, Kind::close_request);
  EXPECT_EQ(app.find(error_box), nullptr);
  app.get(computer_screen).take_damage();
  EXPECT_FALSE(hear("Form3", SDL_WINDOWEVENT_EXPOSED));
  EXPECT_TRUE(app.get(computer_screen).needs_redraw());
}

}  // namespace

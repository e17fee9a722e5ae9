// The one-canvas desktop with the real game on it: the error box's frame and
// what each part of it does, dragging, stacking and focus after clicks, the
// pointer held by the window it went down on, and what must be drawn anew.

#include "toolkit/desktop/desktop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "desktop_fixture.h"
#include "toolkit/desktop/clicks.h"
#include "toolkit/keys.h"

namespace {

using namespace toolkit;
using namespace toolkit::desktop;
using desktop_test::DesktopGame;
using desktop_test::Point;
using Kind = Event::Kind;

// The box's inner area is 4380 x 1905 twips at 1965, 2250: 292 x 127 pixels at 131, 150.
constexpr PixelRect box_inner{131, 150, 423, 277};
// The frame adds 3 pixels at the left, right and bottom, and 22 at the top: 3 of border, 18 of
// title bar and one more border row, 149, above the inner area.
constexpr PixelRect box_outer{128, 128, 426, 280};

TEST(FrameGeometry, ClassicMetricsAroundTheInnerArea) {
  const FrameGeometry f = frame_around(131, 150, 292, 127, 1);
  EXPECT_EQ(f.inner, box_inner);
  EXPECT_EQ(f.outer, box_outer);
  EXPECT_EQ(f.title, (PixelRect{131, 131, 423, 149}));
  EXPECT_EQ(f.close, (PixelRect{405, 133, 421, 147}));

  // All offsets grow with the scale: the close button starts 18 pixels in from the inner area's
  // right edge at scale 1 (423 - 18 = 405) and 36 at scale 2 (846 - 36 = 810).
  const FrameGeometry twice = frame_around(262, 300, 584, 254, 2);
  EXPECT_EQ(twice.outer, (PixelRect{256, 256, 852, 560}));
  EXPECT_EQ(twice.close, (PixelRect{810, 266, 842, 294}));
}

TEST(FrameGeometry, HitTestOfEachPart) {
  const FrameGeometry f = frame_around(131, 150, 292, 127, 1);
  // A rectangle holds its left and top edges but not its right and bottom ones. The close button
  // spans 405 to 421, so 420 still hits it and 421 is title bar again; likewise 280 is already
  // below the frame.
  const struct {
    int x, y;
    FramePart part;
  } cases[] = {
      {127, 200, FramePart::none},         {128, 128, FramePart::border},    {130, 200, FramePart::border},
      {131, 131, FramePart::title_bar},    {404, 140, FramePart::title_bar}, {405, 140, FramePart::close_button},
      {420, 146, FramePart::close_button}, {421, 140, FramePart::title_bar}, {412, 147, FramePart::title_bar},
      {200, 149, FramePart::border},       {131, 150, FramePart::inner},     {422, 276, FramePart::inner},
      {423, 276, FramePart::border},       {200, 277, FramePart::border},    {200, 280, FramePart::none},
  };
  for (const auto& c : cases) EXPECT_EQ(part_at(f, c.x, c.y), c.part) << c.x << "," << c.y;
}

TEST(ClickCount, QuickNearPressesOnOneWindowCountOn) {
  const Press last{.time = 1000, .screen = 3, .x = 100, .y = 100, .clicks = 1};
  // A press counts on up to and including 500 ms after the last, and up to 2 pixels away on either
  // axis, times the scale: 104 is 4 off, too far at scale 1 but just near enough at scale 2.
  const struct {
    std::int64_t time;
    ScreenId screen;
    int x, y, scale, clicks;
  } cases[] = {
      {1200, 3, 100, 100, 1, 2},  // a double click
      {1500, 3, 102, 98, 1, 2},   // at the edge of time and distance
      {1501, 3, 100, 100, 1, 1},  // too slow
      {1200, 3, 103, 100, 1, 1},  // too far
      {1200, 3, 104, 100, 2, 2},  // as far at twice the scale
      {1200, 4, 100, 100, 1, 1},  // another window
      {900, 3, 100, 100, 1, 1},   // a clock that went back
  };
  for (const auto& c : cases)
    EXPECT_EQ(count_clicks(last, c.time, c.screen, c.x, c.y, c.scale), c.clicks) << c.time << " " << c.x;
  EXPECT_EQ(count_clicks({.time = 1000, .screen = 3, .x = 100, .y = 100, .clicks = 2}, 1100, 3, 100, 100, 1), 3);
  // With a default Press as the last one the count starts at 1, even for a press at time 0 and
  // position 0,0.
  EXPECT_EQ(count_clicks({}, 0, 3, 0, 0, 1), 1);
}

TEST(Desktop, TheBoxFloatsAtItsStoredPlaceInItsFrame) {
  DesktopGame g;
  EXPECT_EQ(g.drawn(), (std::vector<const Screen*>{&g.room()}));
  g.open_box();
  ASSERT_NE(g.box(), nullptr);
  EXPECT_EQ(g.drawn(), (std::vector<const Screen*>{&g.room(), g.computer(), g.box()}));
  ASSERT_TRUE(g.desktop.frame_of(g.box()->id()));
  EXPECT_EQ(g.desktop.frame_of(g.box()->id())->outer, box_outer);
  EXPECT_FALSE(g.desktop.frame_of(g.room().id())) << "full screens have no frame";
  // Where windows overlap, the frontmost one at the point takes the hit. 10,10 misses the box and
  // finds the computer, which lies over the room; 129,200 is in the 3 pixel border left of the
  // inner area.
  const struct {
    Point at;
    const Screen* screen;
    FramePart part;
  } hits[] = {
      {{10, 10}, g.computer(), FramePart::inner},
      {desktop_test::box_title, g.box(), FramePart::title_bar},
      {desktop_test::box_close, g.box(), FramePart::close_button},
      {desktop_test::box_ok, g.box(), FramePart::inner},
      {{129, 200}, g.box(), FramePart::border},
  };
  for (const auto& h : hits) {
    const Desktop::Hit hit = g.desktop.hit(h.at.x, h.at.y);
    EXPECT_EQ(hit.screen, h.screen) << h.at.x << "," << h.at.y;
    EXPECT_EQ(hit.part, h.part) << h.at.x << "," << h.at.y;
  }
}

TEST(Desktop, PressesInTheInnerAreaReachTheScreenInItsOwnTwips) {
  DesktopGame g;
  g.open_box();
  g.heard.clear();
  g.click(desktop_test::box_ok);
  ASSERT_GE(g.heard.size(), 3u);
  // A click sends a move, a press and a release, so the press is the last event but one.
  const Event& down = g.heard[g.heard.size() - 2];
  EXPECT_EQ(down.kind, Kind::pointer_down);
  // The screen counts from the corner of its inner area, not of the display or the frame: 275 -
  // 131 = 144 pixels across and 252 - 150 = 102 down, each taken at the pixel's centre and given
  // in twips.
  EXPECT_DOUBLE_EQ(down.x, pixel_centre(275 - 131, 1));
  EXPECT_DOUBLE_EQ(down.y, pixel_centre(252 - 150, 1));
  EXPECT_EQ(g.box(), nullptr) << "OK closes the box";
}

TEST(Desktop, DraggingTheTitleBarMovesTheBoxAndTellsTheGame) {
  DesktopGame g;
  g.open_box();
  // The pointer goes 50 pixels right and down, and the frame with it: 128 + 50 = 178. The screen's
  // own area must follow in twips, 15 to a pixel, so its left becomes 181 * 15 = 2715.
  g.drag(desktop_test::box_title, {250, 190});
  EXPECT_EQ(g.desktop.frame_of(g.box()->id())->outer, (PixelRect{178, 178, 476, 330}));
  EXPECT_FLOAT_EQ(g.box()->area().left, (131 + 50) * 15);
  EXPECT_FLOAT_EQ(g.box()->area().top, (150 + 50) * 15);
  EXPECT_TRUE(g.box()) << "a drag is not a click";

  // The pointer lands on the box where it now is.
  g.heard.clear();
  g.click({275 + 50, 252 + 50});
  EXPECT_EQ(g.box(), nullptr);
}

TEST(Desktop, DraggingKeepsTheWholeFrameOnTheDisplay) {
  // The frame is 298 x 152 on an 800 x 600 display, so its left stops at 502 and its top at 448.
  // Each axis is held by itself: dragged to -500,300, the left stops at 0 while the top follows
  // the pointer down by 160, to 128 + 160 = 288.
  const struct {
    Point to;
    PixelRect outer;
  } cases[] = {
      {{-500, -500}, {0, 0, 298, 152}},
      {{2000, 2000}, {502, 448, 800, 600}},
      {{-500, 300}, {0, 288, 298, 440}},
      {{700, 10}, {502, 0, 800, 152}},
  };
  for (const auto& c : cases) {
    DesktopGame g;
    g.open_box();
    g.drag(desktop_test::box_title, c.to);
    EXPECT_EQ(g.desktop.frame_of(g.box()->id())->outer, c.outer) << c.to.x << "," << c.to.y;
  }
}

TEST(Desktop, TheCloseButtonActsOnlyWhenPressedAndReleasedOnIt) {
  const Point title = desktop_test::box_title, close = desktop_test::box_close;
  const struct {
    Point press, release;
    bool closes;
  } cases[] = {
      {close, close, true},
      {close, {412, 200}, false},  // slid off before letting go
      {title, close, false},       // let go on it after a press elsewhere
  };
  // A new game for each case, since a case may close the box or move it.
  for (const auto& c : cases) {
    DesktopGame g;
    g.open_box();
    g.move(c.press);
    g.down(c.press);
    g.move(c.release);
    g.up(c.release);
    EXPECT_EQ(g.box() == nullptr, c.closes) << c.press.x << " to " << c.release.x << "," << c.release.y;
  }
}

TEST(Desktop, TheCloseButtonLooksPressedWhileHeldOverIt) {
  DesktopGame g;
  g.open_box();
  // Layers run back to front, so the last one is the box. The lambda asks for them anew at each
  // call, as the look changes with the pointer.
  auto pressed = [&] { return g.desktop.layers().back().close_pressed; };
  g.down(desktop_test::box_close);
  EXPECT_TRUE(pressed());
  g.move({412, 200});
  EXPECT_FALSE(pressed());
  // Sliding off does not cancel the press: coming back with the button still held presses it
  // again, and a release there closes the box.
  g.move(desktop_test::box_close);
  EXPECT_TRUE(pressed());
  g.up(desktop_test::box_close);
  EXPECT_EQ(g.box(), nullptr);
}

TEST(Desktop, ThePointerStaysWithTheWindowItWasPressedOnUntilRelease) {
  DesktopGame g;
  g.open_box();
  const ScreenId box = g.box()->id();
  g.move(desktop_test::box_ok);
  g.down(desktop_test::box_ok);
  // Cleared after the press, so the two events left are the move and the release, both made below
  // the box, whose frame ends at 280.
  g.heard.clear();
  g.move(desktop_test::room_floor);  // over the computer screen behind
  g.up(desktop_test::room_floor);
  ASSERT_EQ(g.heard.size(), 2u);
  for (const Event& e : g.heard) EXPECT_EQ(e.screen, box);
  EXPECT_EQ(g.heard[0].kind, Kind::pointer_move);
  EXPECT_EQ(g.heard[1].kind, Kind::pointer_up);
  EXPECT_NE(g.box(), nullptr) << "released off the OK button: no click";

  g.heard.clear();
  g.move(desktop_test::room_floor);
  ASSERT_EQ(g.heard.size(), 1u);
  EXPECT_EQ(g.heard[0].screen, g.computer()->id()) << "once released, the pointer goes where it is";
}

TEST(Desktop, ClicksBringWindowsForwardAndTheBoxStaysAbove) {
  DesktopGame g;
  g.open_box();
  EXPECT_EQ(g.app.active(), g.box());
  g.click(desktop_test::start_button);
  EXPECT_EQ(g.app.active(), g.computer()) << "a click on the screen behind gives it the keys";
  g.click(desktop_test::start_menu);
  ASSERT_EQ(g.computer(), nullptr) << "the start menu leads back to the room";
  EXPECT_EQ(g.drawn(), (std::vector<const Screen*>{&g.room(), g.box()})) << "the box stays above the room";
  EXPECT_EQ(g.app.active(), &g.room());
  EXPECT_FALSE(g.desktop.layers().back().active) << "its title bar inactive";

  const std::size_t before = g.heard.size();
  g.down(desktop_test::box_title);
  ASSERT_GT(g.heard.size(), before);
  // The box hears that it has the focus before it hears the press that gave it.
  EXPECT_EQ(g.heard[before].kind, Kind::focus_gained);
  g.up(desktop_test::box_title);
  EXPECT_EQ(g.app.active(), g.box());
  EXPECT_TRUE(g.desktop.layers().back().active);

  // The focus and the drawing order are separate here: the room takes the keys, yet the box is
  // still drawn last, in front of it.
  g.click(desktop_test::room_floor);
  EXPECT_EQ(g.app.active(), &g.room());
  EXPECT_EQ(g.drawn(), (std::vector<const Screen*>{&g.room(), g.box()}));
}

// A new message: the box stays where the player dragged it, comes in front
// of the screen they clicked and takes the keys; once closed, it opens at
// its stored place again.
TEST(Desktop, EveryMessageBringsTheBoxForwardWhereThePlayerPutIt) {
  DesktopGame g;
  g.open_box();
  g.drag(desktop_test::box_title, {250, 190});
  const PixelRect dragged = g.desktop.frame_of(g.box()->id())->outer;
  ASSERT_NE(dragged, box_outer);
  g.click({600, 400});  // the computer's bare desktop, beside the box
  ASSERT_EQ(g.app.active(), g.computer());
  // The icon is clear of the dragged box, so the double click reaches the computer behind it and
  // raises a message while the box is still open.
  g.double_click(desktop_test::my_computer_icon);
  EXPECT_EQ(g.desktop.frame_of(g.box()->id())->outer, dragged);
  EXPECT_EQ(g.drawn().back(), g.box());
  EXPECT_TRUE(g.desktop.layers().back().active);
  g.press(keys::enter);
  ASSERT_EQ(g.box(), nullptr) << "OK answers Enter";
  g.double_click(desktop_test::my_computer_icon);
  ASSERT_NE(g.box(), nullptr);
  // The dragged place lasts only as long as the box is open; closing it with Enter above is what
  // sends it back.
  EXPECT_EQ(g.desktop.frame_of(g.box()->id())->outer, box_outer);
}

TEST(Desktop, KeysGoToTheActiveScreen) {
  DesktopGame g;
  g.open_box();
  // These two clicks leave the computer for the room, which then has the keys while the box stays
  // open.
  g.click(desktop_test::start_button);
  g.click(desktop_test::start_menu);
  const Twips top = g.room().image("Image2").top();
  g.press(keys::up);
  // Top is measured downwards, so a step up makes it smaller.
  EXPECT_LT(g.room().image("Image2").top(), top) << "the room walks while the box stays open";
  g.click(desktop_test::box_title);
  // Cleared after the click on the title bar, so the first event heard belongs to the Escape
  // press.
  g.heard.clear();
  g.press(keys::escape);
  ASSERT_FALSE(g.heard.empty());
  EXPECT_EQ(g.heard.front().screen, g.box()->id());
}

PixelRect bounding(const std::vector<PixelRect>& rects) {
  // The empty start must add nothing in unite. If it counted as the point 0,0, the bounds would
  // stretch to the display's corner and the comparison with the box's places would fail.
  PixelRect out;
  for (const PixelRect& r : rects) out = out.unite(r);
  return out;
}

TEST(Desktop, AMoveDamagesWhereTheBoxWasAndWhereItIs) {
  DesktopGame g;
  g.open_box();
  // Takes away the damage left from opening the box, so what is read later comes from the move
  // alone.
  g.desktop.take_damage();
  g.move(desktop_test::box_title);
  g.down(desktop_test::box_title);
  g.move({desktop_test::box_title.x + 30, desktop_test::box_title.y + 10});
  const std::vector<PixelRect> damage = g.desktop.take_damage();
  const PixelRect moved{158, 138, 456, 290};
  EXPECT_EQ(bounding(damage), box_outer.unite(moved));
  // Each piece must lie wholly in the old place or the new one. One big rectangle round both would
  // have the right bounds but also cover corners the box never touched, such as 440,130.
  for (const PixelRect& r : damage)
    EXPECT_TRUE(r.intersect(box_outer) == r || r.intersect(moved) == r) << r.x0 << "," << r.y0;
  g.up({desktop_test::box_title.x + 30, desktop_test::box_title.y + 10});
  EXPECT_TRUE(g.desktop.take_damage().empty()) << "letting go of the title bar changes nothing";
}

TEST(Desktop, ShowingHidingAndFocusDamageWhatTheyChange) {
  DesktopGame g;
  g.open_box();
  g.click(desktop_test::start_button);
  g.click(desktop_test::start_menu);
  g.desktop.take_damage();

  g.click(desktop_test::box_title);  // the box takes the keys: only its title bar changes colour
  // The click did not move the box, so the frame read now is also where it was when the title bar
  // changed.
  const FrameGeometry frame = *g.desktop.frame_of(g.box()->id());
  for (const PixelRect& r : g.desktop.take_damage()) EXPECT_EQ(r.intersect(frame.title), r);

  g.click(desktop_test::box_ok);  // the box goes: where it was is drawn anew
  const std::vector<PixelRect> damage = g.desktop.take_damage();
  // The damage may reach past the frame; what matters is that its bounds cover all of box_outer.
  EXPECT_EQ(bounding(damage).intersect(box_outer), box_outer);
}

}  // namespace

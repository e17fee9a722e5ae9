// The whole desktop in one picture: the error box's frame in active and
// inactive colours over the full screen in front, and drawing only what the
// desktop says changed gives the same picture as drawing everything.

#include "toolkit/render/desktop_compositor.h"

#include <gtest/gtest.h>

#include <functional>

#include "block_text.h"
#include "desktop/desktop_fixture.h"
#include "toolkit/keys.h"
#include "toolkit/render/dialog_frame.h"

namespace {

using namespace toolkit;
using desktop_test::DesktopGame;
using render::PixelBuffer;
using render_test::BlockText;

PixelBuffer everything(const desktop::Desktop& d, BlockText& text) {
  PixelBuffer out(800, 600);
  render::compose_desktop(d.layers(), out.view(), 1, d.bounds(), text);
  return out;
}

struct DesktopPicture : ::testing::Test {
  DesktopGame g;
  BlockText text;

  desktop::FrameGeometry box_frame() const { return *g.desktop.frame_of(g.box()->id()); }
};

TEST_F(DesktopPicture, TheActiveBoxHasANavyToBlueTitleWithItsTitleAndACloseButton) {
  g.open_box();
  const PixelBuffer b = everything(g.desktop, text);
  const desktop::FrameGeometry f = box_frame();
  EXPECT_EQ(b.at(f.title.x0, f.title.y1 - 1), render::active_title.left);
  EXPECT_EQ(b.at(f.title.x1 - 1, f.title.y0), render::active_title.right);
  const Rgb middle = b.at((f.title.x0 + f.title.x1) / 2, f.title.y1 - 1);
  EXPECT_GT(middle & 0xFF, 0x80u);
  EXPECT_LT(middle & 0xFF, 0xD0u) << "shaded in between";

  // "Ошибка": six cells of block text in white from two pixels in.
  const int y = f.title.y0 + (18 - BlockText::height) / 2 + 2;
  for (int cell = 0; cell < 6; ++cell)
    EXPECT_EQ(b.at(f.title.x0 + 2 + cell * BlockText::advance + 2, y), 0xFFFFFFu) << cell;
  EXPECT_NE(b.at(f.title.x0 + 2 + 6 * BlockText::advance + 2, y), 0xFFFFFFu) << "and no more";

  // The raised border: face and black outside, white and grey inside, face last.
  EXPECT_EQ(b.at(f.outer.x0, f.outer.y0 + 50), 0xC0C0C0u);
  EXPECT_EQ(b.at(f.outer.x1 - 1, f.outer.y0 + 50), 0x000000u);
  EXPECT_EQ(b.at(f.outer.x0 + 1, f.outer.y0 + 50), 0xFFFFFFu);
  EXPECT_EQ(b.at(f.outer.x1 - 2, f.outer.y0 + 50), 0x808080u);
  EXPECT_EQ(b.at(f.outer.x0 + 2, f.outer.y0 + 50), 0xC0C0C0u);
  EXPECT_EQ(b.at(f.title.x0 + 50, f.title.y1), 0xC0C0C0u) << "a face line under the title";

  // The close button: bevelled face with a black cross, corners of it first.
  EXPECT_EQ(b.at(f.close.x0, f.close.y0), 0xFFFFFFu);
  EXPECT_EQ(b.at(f.close.x1 - 1, f.close.y1 - 1), 0x000000u);
  EXPECT_EQ(b.at(f.close.x0 + 4, f.close.y0 + 3), 0x000000u);
  EXPECT_EQ(b.at(f.close.x0 + 7, f.close.y0 + 6), 0x000000u);
  EXPECT_EQ(b.at(f.close.x0 + 11, f.close.y0 + 3), 0x000000u);
  EXPECT_EQ(b.at(f.close.x0 + 7, f.close.y0 + 3), 0xC0C0C0u);

  // The inner area is the box itself, from its own top-left.
  EXPECT_EQ(b.at(f.inner.x0, f.inner.y0), 0xC0C0C0u);
}

TEST_F(DesktopPicture, TheBoxLeftOverTheRoomIsInactiveGrey) {
  g.open_box();
  g.click(desktop_test::start_button);
  g.click(desktop_test::start_menu);
  const PixelBuffer b = everything(g.desktop, text);
  const desktop::FrameGeometry f = box_frame();
  EXPECT_EQ(b.at(f.title.x0, f.title.y1 - 1), render::inactive_title.left);
  EXPECT_EQ(b.at(f.title.x1 - 1, f.title.y0), render::inactive_title.right);
  const int y = f.title.y0 + (18 - BlockText::height) / 2 + 2;
  EXPECT_EQ(b.at(f.title.x0 + 4, y), render::inactive_title.text);
}

TEST_F(DesktopPicture, APressedCloseButtonSinksItsCross) {
  g.open_box();
  g.down(desktop_test::box_close);
  const PixelBuffer b = everything(g.desktop, text);
  const desktop::FrameGeometry f = box_frame();
  EXPECT_EQ(b.at(f.close.x0, f.close.y0), 0x000000u);
  EXPECT_EQ(b.at(f.close.x0 + 5, f.close.y0 + 4), 0x000000u);
  EXPECT_EQ(b.at(f.close.x0 + 4, f.close.y0 + 3), 0xC0C0C0u) << "the cross moved a pixel down and right";
}

// Each step of a visit, drawn only where damaged onto what was there, against
// the whole desktop drawn afresh.
TEST_F(DesktopPicture, DrawingTheDamageGivesWhatDrawingEverythingGives) {
  PixelBuffer shown(800, 600);
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"the room", [] {}},
      {"time passes", [&] { g.later(5000); }},
      {"the exit caption hovered",
       [&] {
         g.move({740, 570});
       }},
      {"walking", [&] { g.press(keys::left), g.press(keys::up); }},
      {"the computer", [&] { g.open_computer(); }},
      {"the box", [&] { g.double_click(desktop_test::my_computer_icon); }},
      {"the close button held", [&] { g.down(desktop_test::box_close); }},
      {"and let go off it",
       [&] {
         g.move({300, 300}), g.up({300, 300});
       }},
      {"the box dragged",
       [&] {
         g.drag(desktop_test::box_title, {260, 220});
       }},
      {"the box dragged to the corner",
       [&] {
         g.drag({260, 220}, {780, 590});
       }},
      {"the box closed",
       [&] {
         g.click({800 - 3 - 2 - 8, 600 - 3 - 127 - 1 - 18 + 9});
       }},
      {"the box again", [&] { g.double_click(desktop_test::my_computer_icon); }},
      {"the start menu", [&] { g.click(desktop_test::start_button); }},
      {"back to the room", [&] { g.click(desktop_test::start_menu); }},
      {"time passes under the box", [&] { g.later(3000); }},
      {"OK", [&] { g.click(desktop_test::box_ok); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    render::draw_damage(g.desktop, shown.view(), text);
    const PixelBuffer fresh = everything(g.desktop, text);
    int differ = 0;
    for (std::size_t i = 0; i < fresh.pixels.size(); ++i) differ += fresh.pixels[i] != shown.pixels[i];
    EXPECT_EQ(differ, 0) << what;
  }
  EXPECT_EQ(g.box(), nullptr) << "the visit ends with the box closed";
}

}  // namespace

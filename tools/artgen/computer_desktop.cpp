// The parody desktop behind the computer screen. The hot spots of the
// computer screen are laid over these icons and the start button, so the
// places below are not free to move.

#include "desktop_icons.h"
#include "pictures.h"
#include "pixel_font.h"

namespace artgen {
namespace {

using namespace desk;

// A null text means there is no line to draw. The position is in canvas pixels, not relative to
// the icon, so moving an icon leaves its caption behind.
struct Label {
  const char* text;
  int left, top, width;
};

// x and y are the top-left corner of the icon's 32 x 32 cell.
struct DesktopIcon {
  int x, y;
  void (*draw)(Painter&);
  bool shortcut;
  Label label;
  Label second_line;
};

// An empty {} leaves second_line.text null, which the drawing loop tests before it draws a second
// line. Only the demo's caption needs one.
const DesktopIcon kIcons[] = {
    {32, 2, icon_my_computer, false, {"Мой компьютер", 9, 40, 80}, {}},
    {138, 2, icon_city_game, true, {"Английская GTA 3", 107, 40, 94}, {}},
    {481, 4, icon_soldier, true, {"Soldier of Fortune II", 452, 42, 90}, {}},
    {30, 73, icon_documents, false, {"Мои документы", 7, 111, 79}, {}},
    {137, 73, icon_date_game, true, {"The Sims Hot Date", 109, 111, 89}, {}},
    {30, 145, icon_browser, false, {"Internet Explorer", 9, 183, 76}, {}},
    {137, 145, icon_arena, true, {"Quake 3", 134, 183, 40}, {}},
    {28, 209, icon_photo, true, {"ФотоЖоп 6.0", 11, 247, 68}, {}},
    {28, 281, icon_dungeon, true, {"Dungeon Siege", 8, 319, 73}, {"Demo", 31, 332, 27}},
    {505, 354, icon_bin, false, {"Мусорка", 498, 392, 43}, {}},
};

// On the 447-row picture this gives the bar rows 419 to 446.
constexpr int kTaskbarTop = 419;

// Light falls from the top left: white and light grey there, grey and black opposite. Black is
// drawn last, so it wins wherever the outer lines meet.
void raised(Canvas& c, int x0, int y0, int x1, int y1) {
  c.hline(x0, x1, y0, kWhite);
  c.vline(x0, y0, y1, kWhite);
  c.hline(x0 + 1, x1 - 1, y0 + 1, kLight);
  c.vline(x0 + 1, y0 + 1, y1 - 1, kLight);
  c.hline(x0 + 1, x1 - 1, y1 - 1, kShadow);
  c.vline(x1 - 1, y0 + 1, y1 - 1, kShadow);
  c.hline(x0, x1, y1, kBlack);
  c.vline(x1, y0, y1, kBlack);
}

// Grey with white on its right reads as a groove cut into the bar.
void divider(Canvas& c, int x) {
  c.vline(x, 423, 444, kShadow);
  c.vline(x + 1, 423, 444, kWhite);
}

// The plain face goes down first, since everything after it is drawn on top. The bar stretches
// with the canvas, but its contents stand at fixed coordinates.
void taskbar(Canvas& c) {
  const int bottom = c.height() - 1, right = c.width() - 1;
  c.hline(0, right, kTaskbarTop, kLight);
  c.hline(0, right, kTaskbarTop + 1, kWhite);
  c.fill_rect(0, kTaskbarTop + 2, right, bottom, kFace);

  raised(c, 2, 423, 57, 444);
  flag(c, 6, 427);
  font::draw_text([&c](int x, int y) { c.put(x, y, kBlack); }, 25, 429, "Пуск", 28, true);

  divider(c, 60);
  // The grip of the quick-launch bar, and its one button.
  c.vline(64, 425, 442, kWhite);
  c.hline(64, 66, 425, kWhite);
  c.vline(66, 426, 442, kShadow);
  c.hline(65, 66, 442, kShadow);
  icon_browser_small(c, 74, 426);
  divider(c, 96);

  font::draw_banner([&c](int x, int y) { c.put(x, y, kBlack); }, 105, 425, 446, "WINDOWS 3000 MX 16 MB AGP");

  divider(c, 454);
  // The notification area, sunk into the bar; no clock.
  c.hline(458, 550, 423, kShadow);
  // Dark at the top and left, white at the bottom and right: the reverse of raised().
  c.vline(458, 423, 443, kShadow);
  c.hline(458, 551, 444, kWhite);
  c.vline(551, 423, 444, kWhite);
  tray_schedule(c, 461, 426);
  tray_language(c, 478, 426);
  tray_speaker(c, 495, 426);
}

}  // namespace

// Each icon is layered as cell, picture, shortcut mark, then caption. The taskbar comes last and
// covers whatever reaches below its top.
IndexedImage draw_computer_desktop() {
  Canvas c(553, 447, kDesktop);
  const font::Plot white = [&c](int x, int y) { c.put(x, y, kWhite); };
  for (const DesktopIcon& icon : kIcons) {
    // Both corners are included, so adding 31 fills 32 pixels: an icon at x = 32 covers 32 to 63.
    c.fill_rect(icon.x, icon.y, icon.x + 31, icon.y + 31, kIconCell);
    Painter p(c, icon.x, icon.y);
    icon.draw(p);
    if (icon.shortcut) shortcut_arrow(p);
    font::draw_text(white, icon.label.left, icon.label.top, icon.label.text, icon.label.width);
    if (icon.second_line.text)
      font::draw_text(white, icon.second_line.left, icon.second_line.top, icon.second_line.text, icon.second_line.width);
  }
  taskbar(c);
  // The listed flat colours get palette slots of their own before the shaded ones compete for the
  // rest. With all twelve present, 244 of the 256 are left for the gradients.
  return c.to_indexed(256, 256,
                      {kDesktop, kIconCell, kWhite, kBlack, kLight, kFace, kShadow, kNavy, kFlagRed, kFlagGreen, kFlagBlue,
                       kFlagYellow});
}

}  // namespace artgen

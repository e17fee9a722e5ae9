#pragma once
// The small colour pictures of the computer screen, each designed on a
// 32 x 32 grid and painted through a Painter (which may shrink them).

#include "desktop_paint.h"

namespace artgen::desk {

// Flat colours the descriptions name; the pictures keep them exact.
inline constexpr Rgb kBlack = rgb(0x000000);
inline constexpr Rgb kWhite = rgb(0xFFFFFF);
inline constexpr Rgb kDesktop = rgb(0x007F7F);
inline constexpr Rgb kIconCell = rgb(0x00787F);
inline constexpr Rgb kFace = rgb(0xBFBFBF);
inline constexpr Rgb kLight = rgb(0xDFDFDF);
inline constexpr Rgb kShadow = rgb(0x7F7F7F);
inline constexpr Rgb kNavy = rgb(0x00007F);
inline constexpr Rgb kFlagRed = rgb(0xFF0000);
inline constexpr Rgb kFlagGreen = rgb(0x00BF00);
inline constexpr Rgb kFlagBlue = rgb(0x0000FF);
inline constexpr Rgb kFlagYellow = rgb(0xFFFF00);

void icon_my_computer(Painter& p);
void icon_city_game(Painter& p);
void icon_soldier(Painter& p);
void icon_documents(Painter& p);
void icon_date_game(Painter& p);
void icon_browser(Painter& p);
void icon_browser_small(Canvas& c, int x, int y);  // 16 x 16
void icon_arena(Painter& p);
void icon_photo(Painter& p);
void icon_dungeon(Painter& p);
void icon_bin(Painter& p);
// The shortcut mark, over the bottom-left corner of a 32 x 32 icon.
void shortcut_arrow(Painter& p);

// The waving four-pane flag, w x h pixels from (x, y); the start button's
// is 16 x 14.
void flag(Canvas& c, int x, int y, int w, int h);
void flag(Canvas& c, int x, int y);

// Notification-area pictures, 16 x 16 from (x, y).
void tray_schedule(Canvas& c, int x, int y);
void tray_language(Canvas& c, int x, int y);
void tray_speaker(Canvas& c, int x, int y);

}  // namespace artgen::desk

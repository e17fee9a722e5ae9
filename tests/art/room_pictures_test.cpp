// The room screen's pictures: the flat, the man in his poses and the window
// icon, checked against the facts the game and the drawings rely on.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "art_fixture.h"
#include "assets/catalogue.h"

namespace {

using toolkit::Picture;
using toolkit::Rgb;

// Each name serves twice: as the key for find_picture and, with ".gif" appended, as the file name
// to load. A picture added here needs both.
const std::vector<std::string> kRoomPictures = {"room-background", "walker-back",   "walker-front", "walker-left",
                                                "walker-right",    "walker-toilet", "walker-bed"};
// The upright poses only. The toilet and bed pictures stay out because their figures do not stand
// on row 159.
const std::vector<std::string> kWalkingPoses = {"walker-back", "walker-front", "walker-left", "walker-right"};

// Corners are inclusive, so a box one pixel wide has x0 == x1.
struct Box {
  int x0, y0, x1, y1;
};

// A file that cannot be opened gives an empty vector and no error, so callers must notice
// emptiness themselves: stored_palette_entries returns 0 for it and the icon tests assert on the
// size.
std::vector<unsigned char> file_bytes(const std::string& name) {
  std::ifstream file(std::string(ODNUSHKA_PICTURES_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Palette entries a GIF stores: its global colour table, or the first
// image's local one.
int stored_palette_entries(const std::vector<unsigned char>& gif) {
  // A GIF opens with a 6-byte signature and a 7-byte screen descriptor. Byte 10 holds the global
  // table's flag and size, and the first block starts at 13.
  if (gif.size() < 13) return 0;
  // The low three bits n stand for 2^(n+1) entries: n = 3 gives 16, n = 7 gives 256.
  if (gif[10] & 0x80) return 2 << (gif[10] & 7);
  std::size_t at = 13;
  while (at < gif.size() && gif[at] == 0x21) {  // extensions before the image
    // Skips the introducer and the label, then hops over sub-blocks by length byte plus one until
    // the zero terminator. For 21 F9 04 a b c d 00 the position goes from 0 to 2, then 7, and the
    // final step leaves it at 8, on the next block.
    at += 2;
    while (at < gif.size() && gif[at] != 0) at += gif[at] + 1u;
    ++at;
  }
  // Also catches a walk that ran off the end of a truncated file. The image descriptor's flag byte
  // lies 9 bytes after its 0x2C marker, so that index must exist before it is read.
  if (at + 9 >= gif.size() || gif[at] != 0x2C) return 0;
  return gif[at + 9] & 0x80 ? 2 << (gif[at + 9] & 7) : 0;
}

// Starts inside out, with the minima past the far edges and the maxima at -1, so the first opaque
// pixel sets all four sides. A wholly transparent picture returns that inverted box, which no
// expected extent matches.
Box opaque_box(const Picture& p) {
  Box b{p.width, p.height, -1, -1};
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (!art::transparent_at(p, x, y))
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
  return b;
}

// Colours are packed 0xRRGGBB. The result is a signed int so that differences such as r - b in
// looks_like can go negative instead of wrapping.
int channel(Rgb c, int shift) { return int(c >> shift & 0xFF); }
int red(Rgb c) { return channel(c, 16); }
int green(Rgb c) { return channel(c, 8); }
int blue(Rgb c) { return channel(c, 0); }

TEST(RoomPictures, MatchTheirCatalogueEntries) {
  for (const auto& name : kRoomPictures) {
    SCOPED_TRACE(name);
    const auto listed = odnushka::assets::find_picture(name);
    ASSERT_TRUE(listed);
    auto p = art::load(name + ".gif");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, listed->width);
    EXPECT_EQ(p->height, listed->height);
    // Counted from the raw file, not from the loaded palette, which is allowed to be longer than
    // what the GIF stores, as the next check shows.
    EXPECT_EQ(stored_palette_entries(file_bytes(name + ".gif")), listed->palette_entries);
    EXPECT_GE(int(p->palette.size()), listed->palette_entries);
    EXPECT_EQ(int(art::opaque_colours(*p).size()), listed->colours_used);
    EXPECT_EQ(p->transparent, listed->transparent);
    // A negative index in the catalogue means the picture has no transparent entry, so there is no
    // palette slot to look up.
    if (listed->transparent >= 0) {
      EXPECT_EQ(p->palette[std::size_t(listed->transparent)], 0xFFFFFFu);
    }
  }
}

TEST(RoomPictures, BackgroundUsesExactlyItsTenColours) {
  auto room = art::load("room-background.gif");
  ASSERT_TRUE(room);
  // Comparing whole sets fails both ways: on a stray colour in the drawing and on a listed colour
  // that no pixel uses any more.
  const std::set<Rgb> want{0x808080, 0xC0C0C0, 0x5B5B5B, 0xC5C5BC, 0x808000,
                           0x800000, 0x000000, 0x000080, 0x008080, 0x0000FF};
  EXPECT_EQ(art::opaque_colours(*room), want);
}

TEST(RoomPictures, BackgroundPixelsSitWhereTheFurnitureIs) {
  auto room = art::load("room-background.gif");
  ASSERT_TRUE(room);
  struct Fact {
    int x, y;
    Rgb colour;
    const char* what;
  };
  const Fact facts[] = {
      {3, 100, 0x5B5B5B, "left edge in shadow"},
      {7, 100, 0x000000, "line bounding the shadowed edge"},
      {30, 60, 0xC0C0C0, "alcove's left wall"},
      {61, 90, 0x000000, "alcove's corner line"},
      {110, 90, 0xC0C0C0, "alcove's back wall"},
      {110, 180, 0x000000, "foot of the alcove's back wall"},
      {120, 220, 0x808080, "alcove floor"},
      {169, 100, 0xC5C5BC, "partition's face"},
      {165, 100, 0x000000, "partition's left line"},
      {173, 100, 0x000000, "partition's right line"},
      {180, 100, 0xC0C0C0, "strip beside the partition"},
      {188, 100, 0x000000, "line beside the strip"},
      {300, 100, 0xC0C0C0, "back wall"},
      {400, 172, 0x000000, "floor line under the door"},
      {350, 172, 0x000000, "floor line right of the mattress"},
      {452, 100, 0x000000, "right corner line"},
      {500, 60, 0xC0C0C0, "right wall"},
      {540, 440, 0x808080, "floor below the right wall's foot"},
      {300, 300, 0x808080, "floor in the middle of the room"},
      {40, 350, 0x5B5B5B, "shadowed near wall"},
      {60, 250, 0x000000, "top line of the shadowed near wall"},
      {30, 175, 0xC5C5BC, "toilet's cistern"},
      {62, 215, 0xC5C5BC, "toilet's pedestal"},
      {250, 199, 0x808000, "mattress base"},
      {260, 180, 0xC5C5BC, "mattress"},
      {200, 178, 0xC0C0C0, "pillow"},
      {361, 100, 0x808000, "door frame, left"},
      {440, 100, 0x808000, "door frame, right"},
      {400, 20, 0x808000, "door frame, top"},
      {400, 140, 0x800000, "door leaf"},
      {400, 63, 0x0000FF, "peephole"},
      {400, 59, 0x800000, "leaf above the peephole's outline"},
      {375, 102, 0x808080, "door handle"},
      {500, 250, 0xC5C5BC, "fridge's front"},
      {480, 140, 0xC5C5BC, "fridge's top"},
      {520, 380, 0x808000, "telephone table's front"},
      {530, 330, 0x808000, "telephone table's top"},
      {499, 344, 0x808080, "telephone's keys"},
      {515, 348, 0xC5C5BC, "telephone"},
      {110, 420, 0x808000, "desk's front panel"},
      {150, 320, 0x808000, "desk's top"},
      {117, 330, 0x000080, "monitor's screen"},
      {85, 340, 0xC5C5BC, "monitor's housing"},
      {141, 333, 0x008080, "mouse pad"},
      {149, 338, 0xC5C5BC, "mouse"},
      {120, 370, 0xC5C5BC, "keyboard"},
      {128, 350, 0xC0C0C0, "keyboard's key"},
      {175, 378, 0x808000, "stool's seat"},
      {191, 420, 0x808000, "stool's front leg"},
      {191, 432, 0x808080, "floor below the stool's front leg"},
      {164, 405, 0x808000, "stool's back leg"},
      {164, 418, 0x808080, "floor below the stool's back leg"},
  };
  // The trace names the part of the room and the message gives its coordinates, so a failure can
  // be found in the picture without counting table rows.
  for (const auto& f : facts) {
    SCOPED_TRACE(f.what);
    EXPECT_EQ(art::rgb_at(*room, f.x, f.y), f.colour) << "at (" << f.x << ", " << f.y << ")";
  }
}

TEST(RoomPictures, DerivedPosesMatchTheRightPoseInEveryPixel) {
  auto right = art::load("walker-right.gif");
  auto left = art::load("walker-left.gif");
  auto bed = art::load("walker-bed.gif");
  ASSERT_TRUE(right && left && bed);
  // The loop below indexes with the constants 58 and 165, so these sizes have to hold before it
  // runs.
  ASSERT_EQ(left->width, 58);
  ASSERT_EQ(bed->width, 165);
  ASSERT_EQ(bed->height, 58);
  EXPECT_EQ(left->palette, right->palette);
  EXPECT_EQ(bed->palette, right->palette);
  // Misses are counted and checked once at the end, so a wrong picture gives one number instead of
  // thousands of failures.
  int mirror_misses = 0, turn_misses = 0;
  for (int y = 0; y < 165; ++y)
    for (int x = 0; x < 58; ++x) {
      // Column x pairs with 57 - x in the same row. The figure's columns 16..43 in the right pose
      // therefore become 14..41 in the left one, as the extents test expects.
      mirror_misses += left->at(x, y) != right->at(57 - x, y);
      // Bed pixel (x, y) comes from the right pose's (57 - y, x).
      turn_misses += bed->at(y, x) != right->at(57 - x, y);
    }
  EXPECT_EQ(mirror_misses, 0);
  EXPECT_EQ(turn_misses, 0);
}

// With equal heights and a shared ground row, walking poses placed at the same top keep their feet
// on the same line.
TEST(RoomPictures, WalkingPosesStandOnRow159) {
  for (const auto& name : kWalkingPoses) {
    SCOPED_TRACE(name);
    auto p = art::load(name + ".gif");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->height, 165);
    int sole = 0;
    for (int x = 0; x < p->width; ++x) sole += !art::transparent_at(*p, x, 159);
    EXPECT_GT(sole, 6) << "both soles reach row 159";
    // The five rows under the soles must be empty, otherwise row 159 would not be the lowest point
    // of the figure.
    for (int y = 160; y < 165; ++y)
      for (int x = 0; x < p->width; ++x) EXPECT_TRUE(art::transparent_at(*p, x, y)) << x << ", " << y;
  }
}

TEST(RoomPictures, FiguresFillTheirDescribedExtents) {
  struct Extent {
    const char* name;
    Box box;
  };
  // Inclusive boxes in picture pixels. The left and bed boxes follow from the right one by the
  // mirror and the turn, so a redrawn right pose changes all three.
  const Extent extents[] = {
      {"walker-front", {5, 4, 50, 159}}, {"walker-back", {6, 7, 51, 159}},   {"walker-right", {16, 6, 43, 159}},
      {"walker-left", {14, 6, 41, 159}}, {"walker-toilet", {15, 4, 77, 148}}, {"walker-bed", {6, 14, 159, 41}},
  };
  for (const auto& e : extents) {
    SCOPED_TRACE(e.name);
    auto p = art::load(std::string(e.name) + ".gif");
    ASSERT_TRUE(p);
    const Box b = opaque_box(*p);
    EXPECT_EQ(b.x0, e.box.x0);
    EXPECT_EQ(b.y0, e.box.y0);
    EXPECT_EQ(b.x1, e.box.x1);
    EXPECT_EQ(b.y1, e.box.y1);
  }
}

// What the man is made of, by the look of a pixel.
enum class Looks { skin, hair, shirt, trousers, clear };

// The ranges are loose and overlap: whatever passes as trousers also passes as hair, so the
// position in the fact table is what tells them apart. Clear is no colour and returns false; the
// caller tests transparency instead.
bool looks_like(Rgb c, Looks what) {
  const int r = red(c), g = green(c), b = blue(c);
  switch (what) {
    // Warm order, red over green over blue, with a clear spread. 0xD0A080 passes with r - b =
    // 0x50, while a grey fails at r > g.
    case Looks::skin: return r > g && g > b && r >= 0xA0 && r <= 0xF0 && r - b >= 0x30;
    case Looks::hair: return r < 0x50 && g < 0x50 && b < 0x50;
    case Looks::shirt: return b > r + 0x20 && b > g;
    // Dark like hair but also nearly neutral: 0x201810 has r - b = 0x10, so it counts as hair and
    // not as trousers.
    case Looks::trousers: return r < 0x50 && g < 0x50 && b < 0x50 && std::abs(r - b) < 0x10;
    case Looks::clear: return false;
  }
  return false;
}

TEST(RoomPictures, ManIsDressedAsDescribed) {
  struct Fact {
    const char* name;
    int x, y;
    Looks looks;
    const char* what;
  };
  const Fact facts[] = {
      {"walker-front", 28, 6, Looks::hair, "hair on top"},
      {"walker-front", 28, 18, Looks::skin, "face"},
      {"walker-front", 28, 60, Looks::shirt, "shirt"},
      {"walker-front", 9, 70, Looks::skin, "right forearm"},
      {"walker-front", 47, 70, Looks::skin, "left forearm"},
      {"walker-front", 20, 120, Looks::trousers, "right trouser leg"},
      {"walker-front", 35, 120, Looks::trousers, "left trouser leg"},
      {"walker-front", 28, 130, Looks::clear, "gap between the legs"},
      {"walker-front", 28, 1, Looks::clear, "air above the head"},
      {"walker-back", 29, 15, Looks::hair, "back of the head"},
      {"walker-back", 29, 31, Looks::skin, "neck"},
      {"walker-back", 29, 60, Looks::shirt, "back of the shirt"},
      {"walker-back", 21, 110, Looks::trousers, "right trouser leg"},
      {"walker-back", 36, 110, Looks::trousers, "left trouser leg"},
      {"walker-right", 22, 14, Looks::hair, "hair at the back of the head"},
      {"walker-right", 32, 20, Looks::skin, "face"},
      {"walker-right", 27, 45, Looks::shirt, "shirt"},
      {"walker-right", 25, 85, Looks::skin, "hanging arm"},
      {"walker-right", 26, 120, Looks::trousers, "trousers"},
      {"walker-right", 45, 80, Looks::clear, "air in front of him"},
      {"walker-toilet", 31, 18, Looks::skin, "face"},
      {"walker-toilet", 30, 45, Looks::shirt, "shirt"},
      {"walker-toilet", 40, 86, Looks::skin, "bare thigh"},
      {"walker-toilet", 60, 120, Looks::trousers, "trousers along the lower legs"},
      {"walker-toilet", 8, 100, Looks::clear, "nothing of the toilet"},
  };
  for (const auto& f : facts) {
    SCOPED_TRACE(std::string(f.name) + ": " + f.what);
    auto p = art::load(std::string(f.name) + ".gif");
    ASSERT_TRUE(p);
    if (f.looks == Looks::clear) {
      EXPECT_TRUE(art::transparent_at(*p, f.x, f.y));
    } else {
      // Transparency is ruled out first, since a transparent pixel still has a palette colour that
      // could pass or fail by chance.
      ASSERT_FALSE(art::transparent_at(*p, f.x, f.y));
      const Rgb c = art::rgb_at(*p, f.x, f.y);
      EXPECT_TRUE(looks_like(c, f.looks)) << std::hex << c;
    }
  }
}

TEST(RoomPictures, ManHasNoWhiteHaloOverTheRoom) {
  // The left and bed poses are left out because another test ties their palettes and pixels to the
  // right pose.
  for (const auto& name : {"walker-front", "walker-back", "walker-right", "walker-toilet"}) {
    SCOPED_TRACE(name);
    auto p = art::load(std::string(name) + ".gif");
    ASSERT_TRUE(p);
    // The limit is 648, an average of 0xD7 or less per channel. White sums to 765 and fails, as
    // would pale edge pixels blended towards a white ground, while the room's light 0xC5C5BC sums
    // to 582.
    for (Rgb c : art::opaque_colours(*p)) EXPECT_LT(red(c) + green(c) + blue(c), 3 * 0xD8) << std::hex << c;
  }
}

// Where a pose widget puts its picture's pixel (0, 0) on the background.
struct Place {
  int left, top;  // twips
  // 15 twips make one pixel at 96 dots per inch. The division drops the fraction, so a left of 830
  // gives 470 / 15 = 31.
  int x() const { return (left - 360) / 15; }
  int y() const { return (top - 360) / 15; }
};

TEST(RoomPictures, SittingAndLyingPosesMeetTheFurniture) {
  auto room = art::load("room-background.gif");
  auto toilet = art::load("walker-toilet.gif");
  auto bed = art::load("walker-bed.gif");
  ASSERT_TRUE(room && toilet && bed);

  // The seat, rows 80..92, rests on the bowl (x 47..84, y 181..193).
  const Place seat{830, 1870};
  int on_bowl = 0, beside = 0;
  for (int y = 80; y <= 92; ++y)
    for (int x = 0; x < 45; ++x)
      if (!art::transparent_at(*toilet, x, y)) {
        // With x below 45, rx runs from 31 to 75, so a pixel counts as beside only when it lies
        // left of 44, that is, left of picture column 13.
        const int rx = seat.x() + x;
        (rx >= 44 && rx <= 86 ? on_bowl : beside)++;
      }
  EXPECT_GT(on_bowl, 150);
  EXPECT_EQ(beside, 0);
  // Nothing of him hangs below the seat behind his lower legs.
  for (int y = 95; y < toilet->height; ++y)
    for (int x = 0; x < 40; ++x) EXPECT_TRUE(art::transparent_at(*toilet, x, y)) << x << ", " << y;

  // Lying: the whole man on the mattress (x 177..345), head on the pillow.
  const Place lying{3100, 2560};
  const Box b = opaque_box(*bed);
  EXPECT_GE(lying.x() + b.x0, 177);
  EXPECT_LE(lying.x() + b.x1, 345);
  EXPECT_GE(lying.x() + b.x0, 184);
  // Takes the first 20 columns of the figure as the head: 188 + 20 = 208, within the limit of 215.
  EXPECT_LE(lying.x() + b.x0 + 20, 215) << "the head reaches over the pillow";
  EXPECT_GE(lying.y() + b.y0, 150);
  EXPECT_LE(lying.y() + b.y1, 203);
}

// SDL2_image picks one of the icon's images and hands it over with the
// mask as alpha.
TEST(RoomPictures, WindowIconDecodesThroughSdlImage) {
  const auto bytes = file_bytes("window-icon.ico");
  ASSERT_FALSE(bytes.empty());
  // The stream reads straight from the vector without copying, so bytes must outlive the load. The
  // final 1 makes SDL_image close the stream, even when loading fails.
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // A fixed 32-bit format lets pixel() read whole words with alpha in the top byte, whatever
  // format the decoder chose. The conversion makes a new surface, so the loaded one can be freed
  // at once.
  SDL_Surface* icon = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->w == 16 || icon->w == 32) << icon->w;
  EXPECT_EQ(icon->h, icon->w);
  auto pixel = [&](int x, int y) {
    // The pitch counts bytes and may include row padding, so it is divided by 4 to step in 32-bit
    // pixels instead of using the width.
    return static_cast<const std::uint32_t*>(icon->pixels)[std::size_t(y) * std::size_t(icon->pitch / 4) + std::size_t(x)];
  };
  std::set<Rgb> used;
  for (int y = 0; y < icon->h; ++y)
    for (int x = 0; x < icon->w; ++x)
      if (pixel(x, y) >> 24) used.insert(pixel(x, y) & 0xFFFFFF);
  const std::set<Rgb> want{0x000000, 0xFFE0D0, 0xFFC0B0, 0xFFAF8F, 0x00AFFF, 0x006090, 0x007FBF};
  EXPECT_EQ(used, want);
  // 1 or 2, depending on which image was picked. The points below are given on the 16-pixel grid:
  // the eye at (6, 3) is read at (12, 6) in the larger image.
  const int scale = icon->w / 16;
  EXPECT_EQ(pixel(0, 0) >> 24, 0u) << "clear ground";
  EXPECT_EQ(pixel(6 * scale, 3 * scale), 0xFF000000u) << "an eye";
  EXPECT_EQ(pixel(7 * scale, 2 * scale), 0xFFFFC0B0u) << "the bald head";
  EXPECT_EQ(pixel(7 * scale, 8 * scale), 0xFF007FBFu) << "the suit";
  SDL_FreeSurface(icon);
}

// The icon file as stored: both images, 8 bits per pixel, and the big one
// the small one doubled, mask included.
class IconFile : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes = file_bytes("window-icon.ico");
    // The 6-byte header must be there before a test reads it. A fatal failure in SetUp keeps the
    // test body from running.
    ASSERT_GE(bytes.size(), 6u);
  }
  // Little-endian, as icon files are. The checked at() throws on a truncated file, which fails the
  // test instead of reading past the buffer.
  unsigned u16(std::size_t at) const { return bytes.at(at) | unsigned(bytes.at(at + 1)) << 8; }
  std::uint32_t u32(std::size_t at) const { return u16(at) | std::uint32_t(u16(at + 2)) << 16; }

  // index and clear run in parallel, row by row, with size * size elements each, so pixel (x, y)
  // is at y * size + x in both.
  struct Image {
    int size = 0, bits = 0;
    std::vector<std::uint8_t> index;  // rows top down
    std::vector<bool> clear;
    std::vector<Rgb> palette;
  };
  Image image(int n) const {
    // Directory entries are 16 bytes each and follow the 6-byte header, so the second starts at
    // byte 22. Its last four bytes hold the offset of the image data.
    const std::size_t entry = 6 + 16 * std::size_t(n);
    const std::size_t at = u32(entry + 12);
    Image img;
    img.size = int(u32(at + 4));
    img.bits = int(u16(at + 14));
    // An icon's bitmap header counts the colour rows and the mask rows together, so a 16-pixel
    // image states a height of 32. These checks are non-fatal because gtest's ASSERT macros cannot
    // be used in a function that returns a value.
    EXPECT_EQ(int(u32(at + 8)), 2 * img.size) << "colour bitmap and mask";
    EXPECT_EQ(bytes.at(entry), std::uint8_t(img.size));
    // The bitmap header begins with its own length, so adding that length lands on the palette.
    const std::size_t palette_at = at + u32(at);
    for (int i = 0; i < 256; ++i) {
      const std::size_t p = palette_at + 4 * std::size_t(i);
      // Palette entries are stored blue, green, red and a fourth byte that is ignored here.
      img.palette.push_back(Rgb(bytes.at(p + 2)) << 16 | Rgb(bytes.at(p + 1)) << 8 | bytes.at(p));
    }
    // 256 entries of 4 bytes. The layout read here relies on a full palette and one byte per
    // pixel.
    const std::size_t pixels_at = palette_at + 1024;
    // Bitmap rows are padded to 4 bytes. At size 16 a colour row takes 16 bytes and a mask row,
    // needing only 2, takes 4; at size 32 they take 32 and 4.
    const int stride = (img.size + 3) / 4 * 4, mask_stride = (img.size + 31) / 32 * 4;
    const std::size_t mask_at = pixels_at + std::size_t(stride * img.size);
    for (int y = 0; y < img.size; ++y)
      for (int x = 0; x < img.size; ++x) {
        // Bitmaps store the bottom row first, so the row is flipped to fill the vectors top down.
        const int row = img.size - 1 - y;
        img.index.push_back(bytes.at(pixels_at + std::size_t(row * stride + x)));
        // One mask bit per pixel, leftmost in the high bit, and a set bit means clear. For x = 10
        // that is byte 1, bit 0x20.
        img.clear.push_back(bytes.at(mask_at + std::size_t(row * mask_stride + x / 8)) & (0x80 >> (x % 8)));
      }
    return img;
  }
  std::vector<unsigned char> bytes;
};

TEST_F(IconFile, HoldsBothImagesAndTheBigOneIsTheSmallOneDoubled) {
  EXPECT_EQ(u16(0), 0u);
  EXPECT_EQ(u16(2), 1u) << "an icon";
  // Fatal, because image(1) reads the second directory entry.
  ASSERT_EQ(u16(4), 2u);
  const Image small = image(0), big = image(1);
  ASSERT_EQ(small.size, 16);
  ASSERT_EQ(big.size, 32);
  EXPECT_EQ(small.bits, 8);
  EXPECT_EQ(big.bits, 8);
  // Equal palettes are what let the loop compare indices and still prove equal colours.
  EXPECT_EQ(small.palette, big.palette);
  std::set<Rgb> used;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Halving maps each 2 by 2 block onto one small pixel: (5, 3) in the big image is b = 101
      // and maps to (2, 1), s = 18.
      const std::size_t s = std::size_t((y / 2) * 16 + x / 2), b = std::size_t(y * 32 + x);
      ASSERT_EQ(big.clear[b], small.clear[s]) << x << ", " << y;
      // Under the mask the stored index is never shown, so the two images may differ there.
      if (!big.clear[b]) {
        ASSERT_EQ(big.index[b], small.index[s]) << x << ", " << y;
      }
    }
  // Every index here is below 256, so it falls within the palette that image() filled.
  for (std::size_t i = 0; i < small.index.size(); ++i)
    if (!small.clear[i]) used.insert(small.palette[small.index[i]]);
  EXPECT_EQ(int(used.size()), odnushka::assets::window_icon_colours_used);
  // A man on a clear ground: the corners and the gap beside his head clear,
  // his outline closing the figure on the bottom row.
  EXPECT_TRUE(small.clear[0]);
  EXPECT_TRUE(small.clear[15]);
  EXPECT_TRUE(small.clear[std::size_t(2 * 16 + 1)]);
  // Row 15, column 7: the bottom row, near the middle.
  EXPECT_FALSE(small.clear[std::size_t(15 * 16 + 7)]);
  EXPECT_EQ(small.palette[small.index[std::size_t(15 * 16 + 7)]], 0x000000u);
}

}  // namespace

// The flat seen from the front and above, as a stage with its front wall
// taken away. Walking limits and activity zones are laid against these
// pixel positions, so the coordinates below are not free to move.

#include <vector>

#include "pictures.h"

namespace artgen {
namespace {

enum : std::uint8_t {
  kBlack,
  kFloor,     // also the door handle and the telephone's keys
  kWall,      // also the pillow and the keyboard's keys
  kShadow,    // the walls in shadow
  kPlastic,   // white goods, mattress, partition face
  kWood,      // door frame, mattress base and the brown furniture
  kDoor,
  kScreen,
  kPad,
  kPeephole,
};

using Poly = std::vector<Point>;

void shape(IndexedImage& img, const Poly& corners, std::uint8_t fill, double outline = 1.0) {
  img.fill_polygon(corners, fill);
  img.outline_polygon(corners, kBlack, outline);
}

void box(IndexedImage& img, int x0, int y0, int x1, int y1, std::uint8_t fill) {
  img.fill_rect(x0, y0, x1, y1, fill);
  img.frame_rect(x0, y0, x1, y1, kBlack);
}

void walls(IndexedImage& img) {
  img.fill_rect(0, 0, 552, 446, kFloor);

  // Left edge in shadow, then the alcove's left wall whose foot slants
  // towards the viewer.
  img.fill_rect(0, 0, 6, 250, kShadow);
  img.fill_rect(7, 0, 8, 250, kBlack);
  img.fill_polygon({{9, 0}, {60, 0}, {60, 180}, {9, 248}}, kWall);
  img.line({61, 180}, {9, 248}, kBlack, 1.5);
  img.vline(61, 0, 180, kBlack);
  img.fill_rect(62, 0, 164, 179, kWall);
  img.hline(61, 167, 180, kBlack);

  // The partition seen end-on, and its side running back to the wall.
  img.fill_polygon({{174, 0}, {187, 0}, {187, 172}, {174, 204}}, kWall);
  img.line({188, 172}, {173, 204}, kBlack);
  img.vline(188, 0, 172, kBlack);
  img.fill_rect(166, 0, 172, 203, kPlastic);
  img.vline(165, 0, 204, kBlack);
  img.vline(173, 0, 204, kBlack);
  img.hline(165, 173, 204, kBlack);

  // Back wall and its floor line.
  img.fill_rect(189, 0, 451, 171, kWall);
  img.hline(188, 452, 172, kBlack);

  // Right wall, its foot running down towards the viewer.
  img.fill_polygon({{453, 0}, {552, 0}, {552, 435}, {453, 174}}, kWall);
  img.vline(452, 0, 175, kBlack);
  img.line({453, 174}, {552, 435}, kBlack, 2.0);

  // Near left wall in shadow, seen from inside the room.
  img.fill_polygon({{0, 251}, {146, 251}, {152, 252}, {70, 447}, {0, 447}}, kShadow);
  img.fill_rect(0, 251, 8, 446, kShadow);
  img.hline(9, 146, 250, kBlack);
  img.line({152, 252}, {70, 446}, kBlack, 2.0);
  // The stub ending the alcove's front edge.
  shape(img, {{151, 237}, {158, 237}, {155, 253}, {147, 253}}, kShadow);
}

void toilet(IndexedImage& img) {
  // Cistern with its lid, standing against the back wall.
  box(img, 24, 162, 50, 196, kPlastic);
  shape(img, {{26, 154}, {50, 154}, {50, 162}, {24, 162}}, kPlastic);
  img.hline(25, 49, 165, kBlack);
  img.fill_rect(31, 157, 37, 158, kBlack);  // flush button
  // Pedestal flaring to its foot, the bowl's belly above it.
  shape(img, {{55, 196}, {76, 196}, {73, 210}, {76, 218}, {80, 222}, {44, 222}, {50, 217}, {54, 210}}, kPlastic);
  // Only the lower half of the belly shows below the seat.
  IndexedImage belly(553, 447, 16, 255);
  belly.fill_ellipse(47, 172, 84, 203, kPlastic);
  belly.outline_ellipse(47, 172, 84, 203, kBlack, 1);
  for (int y = 187; y <= 203; ++y)
    for (int x = 47; x <= 84; ++x)
      if (belly.at(x, y) != 255) img.set(x, y, belly.at(x, y));
  // Seat ring and the opening, facing right.
  img.fill_ellipse(47, 181, 84, 193, kPlastic);
  img.outline_ellipse(47, 181, 84, 193, kBlack, 2);
  img.outline_ellipse(55, 184, 81, 191, kBlack, 1);
  img.line({61, 188}, {76, 188}, kBlack);  // water inside the opening
  img.line({66, 211}, {68, 219}, kBlack);
}

void mattress(IndexedImage& img) {
  // Base strip first, the rumpled top overlaps it.
  box(img, 177, 195, 343, 202, kWood);
  img.hline(177, 343, 203, kBlack);
  const Poly top{{179, 166}, {200, 165}, {228, 167}, {260, 165}, {292, 166}, {320, 165}, {345, 167},
                 {344, 180}, {345, 194}, {318, 196}, {288, 194}, {252, 196}, {220, 194}, {190, 196},
                 {177, 194}, {178, 180}};
  shape(img, top, kPlastic);
  // Pillow, plumped at the corners.
  shape(img, {{186, 167}, {200, 169}, {213, 167}, {215, 178}, {213, 190}, {199, 188}, {185, 190}, {184, 178}},
        kWall);
  img.line({189, 171}, {192, 174}, kBlack);
  img.line({210, 186}, {207, 183}, kBlack);
  // Creases where the man lies.
  const Poly creases[] = {{{228, 172}, {240, 175}}, {{236, 186}, {251, 183}}, {{262, 171}, {270, 177}},
                          {{281, 188}, {296, 186}}, {{300, 172}, {309, 170}}, {{318, 181}, {330, 184}},
                          {{224, 180}, {232, 179}}, {{336, 172}, {340, 178}}, {{258, 188}, {266, 185}}};
  for (const auto& c : creases) img.line(c[0], c[1], kBlack);
}

void door(IndexedImage& img) {
  img.frame_rect(359, 19, 442, 172, kBlack);
  img.fill_rect(360, 20, 362, 171, kWood);
  img.fill_rect(440, 20, 441, 171, kWood);
  img.fill_rect(363, 20, 439, 21, kWood);
  img.frame_rect(363, 22, 439, 172, kBlack);
  img.fill_rect(364, 23, 438, 171, kDoor);
  box(img, 398, 60, 402, 66, kPeephole);
  box(img, 367, 100, 382, 104, kFloor);
  img.fill_rect(370, 105, 372, 110, kBlack);  // the lock below the handle
}

void fridge(IndexedImage& img) {
  // Side face, front face, then the top that slants back to the wall.
  box(img, 462, 170, 484, 317, kPlastic);
  img.vline(474, 171, 316, kBlack);
  box(img, 484, 170, 514, 317, kPlastic);
  shape(img, {{466, 127}, {495, 127}, {514, 170}, {474, 170}}, kPlastic);
  img.fill_polygon({{463, 171}, {466, 128}, {473, 170}}, kPlastic);
  img.line({466, 127}, {462, 170}, kBlack);
  // Freezer door, main door and their handles.
  img.hline(485, 513, 214, kBlack);
  img.fill_rect(489, 196, 490, 209, kBlack);
  img.fill_rect(489, 220, 490, 246, kBlack);
}

void telephone_table(IndexedImage& img) {
  box(img, 477, 317, 538, 397, kWood);
  img.hline(478, 538, 367, kBlack);
  img.vline(482, 368, 397, kBlack);
  img.line({478, 366}, {482, 368}, kBlack);
  img.hline(490, 530, 382, kBlack);  // drawer
  img.fill_rect(507, 376, 511, 377, kBlack);
  // Telephone: body, then the handset lying across it.
  shape(img, {{493, 338}, {519, 338}, {522, 352}, {490, 352}}, kPlastic);
  shape(img, {{492, 333}, {499, 333}, {501, 336}, {511, 336}, {513, 333}, {520, 333}, {520, 339}, {492, 339}},
        kPlastic);
  box(img, 497, 342, 512, 347, kBlack);
  for (int x : {498, 503, 508}) img.fill_rect(x, 343, x + 3, 346, kFloor);
}

void desk(IndexedImage& img) {
  box(img, 77, 392, 142, 440, kWood);
  img.hline(82, 137, 408, kBlack);  // drawer
  img.fill_rect(106, 400, 113, 401, kBlack);
  shape(img, {{126, 309}, {167, 309}, {146, 392}, {75, 392}}, kWood);
}

void monitor(IndexedImage& img) {
  // Tube housing tapering away to the left, then the bezel facing right.
  shape(img, {{70, 318}, {106, 307}, {108, 366}, {72, 356}}, kPlastic);
  img.line({80, 322}, {98, 316}, kBlack);
  img.line({80, 328}, {98, 322}, kBlack);
  shape(img, {{106, 307}, {129, 311}, {129, 362}, {108, 366}}, kPlastic);
  box(img, 109, 315, 125, 352, kBlack);
  img.fill_rect(110, 316, 124, 351, kScreen);
  img.fill_rect(124, 356, 126, 358, kBlack);  // power button
}

void keyboard_and_mouse(IndexedImage& img) {
  shape(img, {{138, 331}, {155, 331}, {155, 344}, {138, 344}}, kPad);
  shape(img, {{146, 336}, {148, 335}, {151, 336}, {151, 340}, {146, 340}}, kPlastic);
  img.line({146, 337}, {151, 337}, kBlack);
  // The cord runs to the back of the desk.
  img.line({148, 335}, {150, 330}, kBlack);

  shape(img, {{120, 341}, {145, 343}, {141, 377}, {116, 375}}, kPlastic);
  img.fill_rect(126, 347, 141, 372, kBlack);
  for (int y = 348; y <= 371; y += 4)
    for (int x = 127; x <= 140; x += 3) img.fill_rect(x, y, x + 1, y + 2, kWall);
}

void stool(IndexedImage& img) {
  box(img, 162, 388, 166, 413, kWood);
  box(img, 195, 388, 197, 413, kWood);
  box(img, 157, 388, 160, 430, kWood);
  box(img, 189, 388, 193, 430, kWood);
  shape(img, {{158, 367}, {193, 367}, {198, 388}, {152, 388}}, kWood);
  box(img, 152, 388, 198, 391, kWood);
}

}  // namespace

IndexedImage draw_room_background() {
  IndexedImage img(553, 447, 16, kFloor);
  const Rgb colours[] = {rgb(0x000000), rgb(0x808080), rgb(0xC0C0C0), rgb(0x5B5B5B), rgb(0xC5C5BC),
                         rgb(0x808000), rgb(0x800000), rgb(0x000080), rgb(0x008080), rgb(0x0000FF)};
  for (std::size_t i = 0; i < std::size(colours); ++i) img.palette()[i] = colours[i];
  for (std::size_t i = std::size(colours); i < img.palette().size(); ++i) img.palette()[i] = rgb(0x000000);

  walls(img);
  toilet(img);
  mattress(img);
  door(img);
  fridge(img);
  telephone_table(img);
  desk(img);
  monitor(img);
  keyboard_and_mouse(img);
  stool(img);
  return img;
}

}  // namespace artgen

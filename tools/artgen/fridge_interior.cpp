// The open, empty fridge that fills the fridge screen. The food widgets are
// placed to stand on these shelves, so the shelf rows are not free to move.

#include <vector>

#include "pictures.h"

namespace artgen {
namespace {

enum : std::uint8_t {
  kBlack,
  kRoom,    // around the fridge
  kFace,    // the doors' inner faces
  kEdge,    // the doors' thickness
  kInside,  // the cabinet and its shelves
};

using Poly = std::vector<Point>;

constexpr double kLine = 3.0;

void shape(IndexedImage& img, const Poly& corners, std::uint8_t fill, double outline = kLine) {
  img.fill_polygon(corners, fill);
  img.outline_polygon(corners, kBlack, outline);
}

// The doors swing towards the viewer; their free edges lean inwards as they
// come down, which is what makes them read as open.
void doors(IndexedImage& img) {
  // Left door: thickness, then the inner face up to the cabinet's side.
  img.fill_polygon({{1, 8}, {7, 10}, {24, 446.5}, {11.5, 446.5}}, kEdge);
  img.fill_polygon({{7, 10}, {87, 42}, {87, 446.5}, {24, 446.5}}, kFace);
  img.line({1, 8}, {11.5, 446}, kBlack, kLine);
  img.line({7, 10}, {24, 446}, kBlack, kLine);
  img.line({1, 8}, {7, 10}, kBlack, kLine);
  img.line({7, 10}, {86, 41}, kBlack, kLine);

  // Right door, the mirror image drawn a little deeper into the room. Its
  // top edge is the line from (470, 40) up to (545, 15).
  img.fill_polygon({{460, 40}, {470, 40}, {532, 19.3}, {515, 446.5}, {460, 446.5}}, kFace);
  img.fill_polygon({{532, 19.3}, {543.5, 15.5}, {526, 446.5}, {515, 446.5}}, kEdge);
  img.line({532, 18}, {515, 446}, kBlack, kLine);
  img.fill_polygon({{541.5, 14}, {545.5, 14}, {527.5, 446.5}, {524.5, 446.5}}, kBlack);
  img.line({470, 40}, {545, 15}, kBlack, kLine);
}

void cabinet(IndexedImage& img) {
  img.fill_rect(89, 43, 455, 446, kInside);
  img.fill_rect(75, 38, 470, 42, kBlack);
  img.fill_rect(86, 38, 88, 446, kBlack);
  img.fill_rect(456, 38, 460, 446, kBlack);

  // Back wall and the corners running to it.
  img.fill_rect(128, 85, 388, 87, kBlack);
  img.fill_rect(128, 416, 388, 418, kBlack);
  img.fill_rect(128, 85, 130, 418, kBlack);
  img.fill_rect(386, 85, 388, 418, kBlack);
  img.line({88, 43}, {128, 85}, kBlack, kLine);
  img.line({456, 45}, {388, 85}, kBlack, kLine);
  img.line({90, 440}, {127, 416}, kBlack, kLine);
  img.line({453, 440}, {389, 416}, kBlack, kLine);
}

// The eye is at about row 175: shelves above it show their undersides,
// shelves below it their tops.
void shelves(IndexedImage& img) {
  // Top shelf, seen from below.
  shape(img, {{97, 105}, {446, 105}, {397, 130}, {126, 130}}, kInside);
  img.fill_rect(126, 129, 397, 131, kBlack);
  img.fill_rect(97, 98, 446, 105, kBlack);
  img.fill_rect(100, 101, 443, 102, kInside);

  // Level with the eye, only the front edge shows.
  img.fill_rect(99, 168, 426, 180, kBlack);
  img.fill_rect(102, 171, 423, 177, kInside);

  // Lower shelves, seen from above, deeper the lower they sit.
  shape(img, {{122, 218}, {394, 218}, {434, 230}, {97, 230}}, kInside);
  img.fill_rect(97, 230, 434, 237, kBlack);
  img.fill_rect(100, 233, 431, 234, kInside);

  shape(img, {{126, 325}, {389, 325}, {442, 360}, {97, 360}}, kInside);
  img.fill_rect(97, 359, 442, 377, kBlack);
  img.fill_rect(100, 362, 439, 374, kInside);
}

}  // namespace

IndexedImage draw_fridge_interior() {
  IndexedImage img(553, 447, 8, kRoom);
  auto& pal = img.palette();
  pal[kBlack] = rgb(0x000000);
  pal[kRoom] = rgb(0xC0C0C0);
  pal[kFace] = rgb(0xC5C5BC);
  pal[kEdge] = rgb(0x808080);
  pal[kInside] = rgb(0xFFFFFF);

  doors(img);
  cabinet(img);
  shelves(img);
  return img;
}

}  // namespace artgen

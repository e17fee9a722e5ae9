// The man in his poses. Each pose is a skeleton in body space, dressed and
// rendered; the renderer fits it exactly into the pose's box, so the joints
// below only need to keep the proportions of the rows each part occupies.

#include "pictures.h"
#include "walker_figure.h"

namespace artgen {
namespace {

using walker::Frame;
using walker::Side;
using walker::Skeleton;
using walker::Vec3;
using walker::View;

// The other side of a symmetric pose, mirrored about x = axis.
Side mirrored(const Side& s, double axis) {
  auto m = [axis](Vec3 p) { return Vec3{2 * axis - p.x, p.y, p.z}; };
  return {m(s.shoulder), m(s.elbow), m(s.wrist), m(s.hand), m(s.hip), m(s.knee), m(s.ankle), m(s.toe)};
}

constexpr double kPitch = 5;  // the room is seen from a little above

}  // namespace

IndexedImage draw_walker_front() {
  Skeleton s;
  s.head = {28, 15, 0};
  s.head_radii = {7, 10.8, 7.5};
  s.neck_top = {28, 20, -1.2};
  s.neck_bottom = {28, 29, -1.5};
  s.neck_radius = 4.3;
  s.chest = {28, 40, 0};
  s.chest_radii = {14.5, 12.5, 8.5};
  s.waist = {28, 62, 0};
  s.hem = {28, 89, 0};
  s.sleeve_length = 0.8;
  s.left = {{13.5, 32, -0.5}, {11, 58, -0.5}, {9.5, 80, 0.5}, {9.2, 87, 1.2},
            {21.5, 91, 0},    {20.8, 120, 0.5}, {20.3, 146, 0}, {19.8, 155, 9}};
  s.right = mirrored(s.left, 28);
  auto figure = walker::dress(s);
  return walker::render(figure, View{0, kPitch}, Frame{58, 165, 5, 4, 50, 159}, 255);
}

IndexedImage draw_walker_back() {
  Skeleton s;
  s.head = {28.5, 17.5, 0};
  s.head_radii = {7, 10.5, 7.5};
  s.neck_top = {28.5, 24, -1};
  s.neck_bottom = {28.5, 37, -1.5};
  s.neck_radius = 4.3;
  s.chest = {28.5, 48, 0};
  s.chest_radii = {14.5, 12.5, 8.5};
  s.waist = {28.5, 68, 0};
  s.hem = {28.5, 94, 0};
  s.sleeve_length = 0.85;
  s.left = {{13.8, 39, -0.5}, {11.2, 66, -0.5}, {9.8, 86, 0.5}, {9.5, 92, 1.2},
            {22, 96, 0},      {21.2, 124, 0.5}, {20.8, 148, 0}, {20.3, 155, 9}};
  s.right = mirrored(s.left, 28.5);
  auto figure = walker::dress(s);
  return walker::render(figure, View{180, kPitch}, Frame{58, 165, 6, 7, 51, 159}, 228);
}

IndexedImage draw_walker_right() {
  // The left and the bed pose are made from this one; draw it once.
  static const IndexedImage drawn = [] {
  // Body z becomes the picture's x (x = 28 + z): he faces right.
  Skeleton s;
  s.head = {28, 15.5, -2.5};
  s.head_radii = {7, 10.2, 8};
  s.neck_top = {28, 22, -3};
  s.neck_bottom = {28, 35, -3.5};
  s.neck_radius = 4.3;
  s.chest = {28, 47, -2.5};
  s.chest_radii = {14, 12, 9.2};
  s.waist = {28, 68, -2.5};
  s.hem = {28, 95, -2.5};
  s.torso_depth = 0.68;
  s.sleeve_length = 0.8;
  s.right = {{14, 38, -3}, {13.5, 66, -3.5}, {13.5, 89, -1}, {13.5, 96, 0},
             {22, 97, -3}, {21.5, 122, -1.5}, {21.5, 146, -4.5}, {21.5, 155, 11}};
  s.left = mirrored(s.right, 28);
  auto figure = walker::dress(s);
  return walker::render(figure, View{90, kPitch}, Frame{58, 165, 16, 6, 43, 159}, 255);
  }();
  return drawn;
}

IndexedImage draw_walker_toilet() {
  Skeleton s;
  s.head = {30, 16, 5};
  s.head_radii = {7, 10.5, 7.5};
  s.head_turn = -20;
  s.head_nod = 10;
  s.neck_top = {30, 22, 3};
  s.neck_bottom = {30, 31, 2};
  s.chest = {30, 44, 3};
  s.chest_radii = {13.5, 12, 8.5};
  s.waist = {30, 64, 1};
  s.hem = {30, 81, -1};
  s.hem_radius = 15;
  s.sleeve_length = 0.8;
  s.left = {{16.5, 34, 2}, {15.5, 57, 14}, {19.5, 72, 26}, {20.5, 75, 31},
            {24, 86, -3},  {22, 83, 33}, {22.5, 135, 35}, {22.5, 142, 45}};
  s.right = mirrored(s.left, 30);
  s.thigh_radius = 7;
  s.knee_radius = 5.2;
  s.ankle_radius = 3.9;
  s.trousers_down = true;
  s.sole_y = 148.5;
  auto figure = walker::dress(s);
  return walker::render(figure, View{60, kPitch}, Frame{84, 153, 15, 4, 77, 148}, 255);
}

}  // namespace artgen

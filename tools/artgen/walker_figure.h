#pragma once
// The man as a posable figure: joints in body space (pixels; x to the
// viewer's right when he faces the viewer, y down, z forward), dressed into
// the parts the renderer draws.

#include "walker_render.h"

namespace artgen::walker {

struct Side {
  Vec3 shoulder, elbow, wrist, hand;
  Vec3 hip, knee, ankle, toe;
};

struct Skeleton {
  Vec3 head;                 // centre of the skull
  Vec3 head_radii{7, 10.5, 7.5};
  double head_turn = 0;      // degrees, positive turns the face to the viewer's right
  double head_nod = 0;       // degrees, positive tips the face down
  Vec3 neck_top, neck_bottom;
  double neck_radius = 4;
  Vec3 chest;                // centre of the rib cage
  Vec3 chest_radii{14, 12, 8};
  Vec3 waist;
  double waist_radius = 13;
  Vec3 hem;                  // centre of the shirt's hem
  double hem_radius = 14.5;
  double torso_depth = 0.6;  // depth over width of the belly and the hem
  double sleeve_length = 0.55;  // of the upper arm
  Side left, right;          // as seen from the front: left at smaller x
  double thigh_radius = 6.5, knee_radius = 5.2, ankle_radius = 4.2;
  Vec3 shoe_radii{5, 4.6, 8.5};
  double sole_y = 159.5;
  bool trousers_down = false;  // bare thighs, trousers bunched below the knees
};

Figure dress(const Skeleton& s);

}  // namespace artgen::walker

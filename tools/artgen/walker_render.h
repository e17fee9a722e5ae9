#pragma once
// A small offline renderer for the man: the figure is a set of soft solid
// parts (round cones and ellipsoids) in body space, ray-marched as a signed
// distance field, lit softly and reduced to an indexed picture.

#include <vector>

#include "indexed_image.h"
#include "vec3.h"

namespace artgen::walker {

// What a part is made of decides its colours and patterns.
enum class Stuff { skin, lips, eye, hair, shirt, trousers, shoe };

struct Part {
  enum class Kind { cone, ellipsoid } kind = Kind::cone;
  Stuff stuff = Stuff::skin;
  // cone: round cone from a (radius ra) to b (radius rb).
  Vec3 a, b;
  double ra = 1, rb = 1;
  // ellipsoid: centre a, radii along the axes u, v, w.
  Vec3 radii{1, 1, 1};
  Vec3 u{1, 0, 0}, v{0, 1, 0}, w{0, 0, 1};
  // Squeezed along the body's depth around a (chest and hips are flatter
  // than they are wide); 1 keeps the part round.
  double depth = 1;
  // Kept only where dot(p, clip) <= clip_at, e.g. the shirt's hem.
  bool clipped = false;
  Vec3 clip{0, 1, 0};
  double clip_at = 0;
  // Small features are not blended into their neighbours.
  bool detail = false;
};

struct Figure {
  std::vector<Part> parts;
  // The shirt's flames are laid out around this vertical axis from its hem.
  Vec3 torso_axis{0, 0, 0};
  double hem_y = 0;
  double flame_front_boost = 1;  // taller flames up the front opening
  // Where the V of the open collar ends, and its half width at the top.
  Vec3 collar_bottom{0, 0, 0};
  double collar_width = 0;
};

// How the figure is seen: turned about the vertical by yaw (0 faces the
// viewer, 90 faces right), looked at from slightly above by pitch.
struct View {
  double yaw_degrees = 0;
  double pitch_degrees = 0;
};

// Where the figure must land: the box of its opaque pixels.
struct Frame {
  int width, height;
  int x0, y0, x1, y1;
};

// Renders the figure fitted into the frame's box and quantizes it to
// exactly `colours` opaque palette entries 0..colours-1; the entry right after
// them is the transparent white, the rest of the 256 entries stay unused.
IndexedImage render(const Figure& figure, const View& view, const Frame& frame, int colours);

}  // namespace artgen::walker

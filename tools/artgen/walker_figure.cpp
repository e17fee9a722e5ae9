/*
 * Turns a Skeleton's joints and radii into a flat list of cones and ellipsoids that the renderer
 * measures distances to. dress() runs head and torso once, then arm and leg for both sides, and
 * these append to f.parts without reading what is already there. The small builders make one part;
 * clipped() and detail() wrap a finished part to cut it with a plane or to keep it out of the
 * smooth blending.
 */
#include <cmath>

#include "walker_figure.h"

namespace artgen::walker {
namespace {

// The vector must not be zero, or the division yields non-finite components; joints such as wrist
// and hand therefore may not coincide.
Vec3 unit(Vec3 a) { return a * (1.0 / length(a)); }

Part cone(Stuff stuff, Vec3 a, Vec3 b, double ra, double rb) {
  Part p;
  p.kind = Part::Kind::cone;
  p.stuff = stuff;
  p.a = a, p.b = b, p.ra = ra, p.rb = rb;
  return p;
}

// u, v and w must be unit length and at right angles, because the renderer finds a point's place
// in the ellipsoid by plain dot products with them.
Part blob(Stuff stuff, Vec3 centre, Vec3 radii, Vec3 u = {1, 0, 0}, Vec3 v = {0, 1, 0}, Vec3 w = {0, 0, 1}) {
  Part p;
  p.kind = Part::Kind::ellipsoid;
  p.stuff = stuff;
  p.a = centre, p.radii = radii, p.u = u, p.v = v, p.w = w;
  return p;
}

// Keeps the side the normal points away from. The normal may have any length but zero: the offset
// is taken after scaling, so it is in pixels.
Part clipped(Part p, Vec3 normal, Vec3 through) {
  p.clipped = true;
  p.clip = unit(normal);
  p.clip_at = dot(through, p.clip);
  return p;
}

Part detail(Part p) {
  p.detail = true;
  return p;
}

// An ellipsoid's axes with v along `along`.
void axes_along(Vec3 along, Vec3& u, Vec3& v, Vec3& w) {
  v = unit(along);
  // Crossing with z would give almost nothing when v itself runs along z, so x takes over as the
  // helper there.
  Vec3 side = std::abs(v.z) < 0.9 ? cross(v, Vec3{0, 0, 1}) : cross(v, Vec3{1, 0, 0});
  u = unit(side);
  w = cross(u, v);
}

void head(const Skeleton& s, Figure& f) {
  const double t = s.head_turn * kPi / 180, n = s.head_nod * kPi / 180;
  // With no turn and no nod these are the body axes: fwd (0, 0, 1), down (0, 1, 0), side (1, 0,
  // 0). A positive nod gives fwd a positive y, which is downwards.
  const Vec3 fwd{std::sin(t) * std::cos(n), std::sin(n), std::cos(t) * std::cos(n)};
  const Vec3 down{-std::sin(t) * std::sin(n), std::cos(n), -std::cos(t) * std::sin(n)};
  const Vec3 side{std::cos(t), 0, -std::sin(t)};
  const Vec3 r = s.head_radii;
  const Vec3 H = s.head;
  auto at = [&](double across, double below, double ahead) { return H + side * across + down * below + fwd * ahead; };
  // How far forward the skull's surface is at a point of the face.
  auto face = [&](double across, double below) {
    // The ellipsoid equation solved for depth. With r = {7, 10.5, 7.5}, face(0, 2.3) is 7.5 *
    // sqrt(0.952), about 7.3; outside the outline the result is 0 instead of a failed root.
    const double q = 1 - std::pow(across / r.x, 2) - std::pow(below / r.y, 2);
    return r.z * std::sqrt(std::max(q, 0.0));
  };

  f.parts.push_back(blob(Stuff::skin, H, r, side, down, fwd));
  // Jaw and chin, narrower than the skull.
  f.parts.push_back(blob(Stuff::skin, at(0, r.y * 0.42, r.z * 0.1), {r.x * 0.74, r.y * 0.52, r.z * 0.78}, side, down, fwd));
  // Short hair combed back: a shell over the skull cut off by a hairline
  // that runs from high on the forehead down to the nape.
  const Vec3 cut = down + fwd * 1.5;
  // The plane keeps points where below + 1.5 * ahead is at most 6.2, so 7 pixels ahead of the
  // centre the hair begins 4.3 above it.
  f.parts.push_back(clipped(blob(Stuff::hair, at(0, -0.4, -0.5), {r.x + 0.7, r.y + 0.5, r.z + 0.8}, side, down, fwd), cut,
                            H + unit(cut) * (6.2 / length(cut))));
  for (double k : {-1.0, 1.0}) {
    f.parts.push_back(detail(blob(Stuff::skin, at(k * r.x * 0.96, 1.2, -0.8), {1.3, 2.6, 1.8}, side, down, fwd)));
    // The eye's centre lies 0.45 under the skull's surface and its depth radius is 0.7, so about
    // 0.25 stands out.
    f.parts.push_back(detail(blob(Stuff::eye, at(k * 2.5, 0.2, face(2.5, 0.2) - 0.45), {1.0, 0.85, 0.7}, side, down, fwd)));
    f.parts.push_back(detail(blob(Stuff::hair, at(k * 2.6, -1.9, face(2.6, -1.9) - 0.25), {1.7, 0.45, 0.6}, side, down, fwd)));
  }
  // Not marked as a detail, so the nose blends smoothly into the face.
  f.parts.push_back(blob(Stuff::skin, at(0, 2.3, face(0, 2.3) - 0.2), {1.1, 2.1, 1.5}, side, down, fwd));
  const double mouth_below = r.y * 0.5;
  const double jaw_front = r.z * 0.1 + r.z * 0.78 * std::sqrt(std::max(0.0, 1 - std::pow((mouth_below - r.y * 0.42) / (r.y * 0.52), 2)));
  // The lips sit on whichever surface is further forward, or they would be buried. With radii {7,
  // 10.5, 7.5} the jaw reaches 6.53 and the skull 6.50.
  f.parts.push_back(detail(blob(Stuff::lips, at(0, mouth_below, std::max(jaw_front, face(0, mouth_below)) - 0.35), {2.1, 0.55, 0.6},
                                side, down, fwd)));
  f.parts.push_back(cone(Stuff::skin, s.neck_top, s.neck_bottom, s.neck_radius, s.neck_radius + 0.4));
}

void torso(const Skeleton& s, Figure& f) {
  Vec3 u, v, w;
  axes_along(s.hem - s.chest, u, v, w);
  // Width stays on the body's x axis; an upright spine, v = (0, 1, 0), then gives w = (0, 0, 1),
  // straight ahead.
  u = {1, 0, 0};
  w = unit(cross(u, v));
  f.parts.push_back(blob(Stuff::shirt, s.chest, s.chest_radii, u, v, w));
  Part belly = cone(Stuff::shirt, s.chest, s.waist, s.chest_radii.x * 0.92, s.waist_radius);
  belly.depth = s.torso_depth;
  f.parts.push_back(belly);
  // The cone runs 4 past the hem and is cut there, which leaves a flat edge in place of the cone's
  // round cap.
  Part skirt = cone(Stuff::shirt, s.waist, s.hem + v * 4.0, s.waist_radius, s.hem_radius);
  skirt.depth = s.torso_depth;
  f.parts.push_back(clipped(skirt, v, s.hem));
  // The trousers' seat below the shirt.
  const Vec3 pelvis = (s.left.hip + s.right.hip) * 0.5;
  // Hips 13 apart with a thigh radius of 6.5 give 6.5 + 5.85 = 12.35.
  const double half = length(s.right.hip - s.left.hip) * 0.5 + s.thigh_radius * 0.9;
  f.parts.push_back(blob(s.trousers_down ? Stuff::skin : Stuff::trousers, pelvis + Vec3{0, -1.5, -0.5},
                         {half, 7.0, s.thigh_radius + 1.0}));
}

void arm(const Skeleton& s, const Side& a, Figure& f) {
  const Vec3 upper = a.elbow - a.shoulder;
  // Sloping shoulders from the collar out to the sleeve.
  const Vec3 collar{s.neck_bottom.x + (a.shoulder.x - s.neck_bottom.x) * 0.35, s.neck_bottom.y - 1.0,
                    (s.neck_bottom.z + a.shoulder.z) * 0.5};
  f.parts.push_back(cone(Stuff::shirt, collar, a.shoulder, 4.2, 4.6));
  const Vec3 sleeve_end = a.shoulder + upper * s.sleeve_length;
  // Same trick as the skirt: the cone overshoots by a fifth of the upper arm and the plane cuts it
  // square at sleeve_length. The bare arm runs on underneath.
  f.parts.push_back(clipped(cone(Stuff::shirt, a.shoulder + upper * 0.05, a.shoulder + upper * (s.sleeve_length + 0.2), 4.9, 4.6),
                            upper, sleeve_end));
  f.parts.push_back(cone(Stuff::skin, a.shoulder, a.elbow, 3.8, 3.2));
  f.parts.push_back(cone(Stuff::skin, a.elbow, a.wrist, 3.2, 2.4));
  Vec3 u, v, w;
  axes_along(a.hand - a.wrist, u, v, w);
  const double reach = length(a.hand - a.wrist);
  // The hand reaches back past the wrist to close the joint: a reach of 7 puts the centre at 3.85
  // with a half-length of 6.45, so it starts 2.6 before the wrist.
  f.parts.push_back(blob(Stuff::skin, a.wrist + (a.hand - a.wrist) * 0.55, {2.6, reach * 0.75 + 1.2, 1.9}, u, v, w));
}

void leg(const Skeleton& s, const Side& l, Figure& f) {
  const Stuff thigh = s.trousers_down ? Stuff::skin : Stuff::trousers;
  f.parts.push_back(cone(thigh, l.hip, l.knee, s.thigh_radius, s.knee_radius));
  // Bare knees stay skin: the trouser leg starts a little below them.
  const Vec3 shin_top = s.trousers_down ? l.knee + (l.ankle - l.knee) * 0.1 : l.knee;
  f.parts.push_back(cone(Stuff::trousers, shin_top, l.ankle, s.knee_radius * 0.97, s.ankle_radius));
  if (s.trousers_down) {
    // Pushed down: cloth gathered in folds around the knee and the top
    // of the shin.
    const Vec3 shin = l.ankle - l.knee;
    const Vec3 thigh_dir = unit(l.knee - l.hip);
    Vec3 u, v, w;
    axes_along(shin, u, v, w);
    // Irregular, tilted lumps so the cloth does not look turned on a lathe.
    // {along the shin, swell, thickness, tilt in degrees, sideways shift}
    const double folds[][5] = {{0.13, 2.4, 3.4, 14, 0.6}, {0.25, 2.8, 3.2, -12, -0.5}, {0.37, 1.6, 3.0, 8, 0.3}};
    for (const auto& fold : folds) {
      const double tilt = fold[3] * kPi / 180;
      // Turning v and w together about u keeps the three axes at right angles.
      const Vec3 v2 = v * std::cos(tilt) + w * std::sin(tilt), w2 = w * std::cos(tilt) - v * std::sin(tilt);
      f.parts.push_back(blob(Stuff::trousers, l.knee + shin * fold[0] - thigh_dir * 1.0 + u * fold[4],
                             {s.knee_radius + fold[1], fold[2], s.knee_radius + fold[1] * 0.85}, u, v2, w2));
    }
  }
  // The shoe: a rounded last from heel to toe with a flat sole.
  const Vec3 forward = unit(Vec3{l.toe.x - l.ankle.x, 0, l.toe.z - l.ankle.z});
  const Vec3 heel = l.ankle - forward * 3.2;
  // With shoe_radii.y = 4.6 the centre is 3.3 above the sole, so the plane below slices off the
  // lowest 1.3 and leaves the sole flat.
  const Vec3 centre{(heel.x + l.toe.x) * 0.5, s.sole_y - s.shoe_radii.y * 0.72, (heel.z + l.toe.z) * 0.5};
  const Vec3 up{0, -1, 0};
  const Vec3 across = cross(forward, up);
  const double half = std::hypot(l.toe.x - heel.x, l.toe.z - heel.z) * 0.5;
  f.parts.push_back(clipped(blob(Stuff::shoe, centre, {s.shoe_radii.x, s.shoe_radii.y, half}, across, up * -1.0, forward),
                            {0, 1, 0}, {0, s.sole_y, 0}));
  f.parts.push_back(cone(Stuff::shoe, l.ankle + Vec3{0, 1.0, 0}, centre - forward * 1.0, s.ankle_radius * 0.9, 3.2));
}

}  // namespace

Figure dress(const Skeleton& s) {
  Figure f;
  head(s, f);
  torso(s, f);
  for (const Side* side : {&s.left, &s.right}) {
    arm(s, *side, f);
    leg(s, *side, f);
  }
  // The renderer turns the figure about this vertical line and measures the shirt's pattern around
  // it.
  f.torso_axis = {s.chest.x, 0, s.chest.z};
  f.hem_y = s.hem.y;
  f.collar_bottom = {s.chest.x, s.neck_bottom.y + 7.5, s.chest.z};
  f.collar_width = 3.8;
  return f;
}

}  // namespace artgen::walker

/*
 * Renders a Figure to a palette image by marching rays through the distances to its parts.
 * render() builds a Scene with the view's rotation and culling spheres, fit() shoots unshaded
 * coverage repeatedly until the opaque pixels fill the frame's box exactly, and one shaded shot
 * then supplies the colours for the palette. Points pass from pixels to view units through a
 * Mapping, and from view to body space through Scene, where part distances are measured. Scene
 * holds the Figure by reference, so the Figure must outlive it.
 */
#include "walker_render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include "quantize.h"

namespace artgen::walker {
namespace {

// The floor on the length makes a zero vector come back as zero, which matters where opposite
// gradient samples cancel.
Vec3 normalized(Vec3 a) { return a * (1.0 / std::max(length(a), 1e-12)); }

struct Colour {
  double r = 0, g = 0, b = 0;
};
Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Colour operator*(Colour a, double k) { return {a.r * k, a.g * k, a.b * k}; }
Colour mix(Colour a, Colour b, double t) { return a * (1 - t) + b * t; }
Colour hex(unsigned v) { return {double(v >> 16 & 255), double(v >> 8 & 255), double(v & 255)}; }

// Colours of a material from its darkest shadow (0) to full light (1).
struct Ramp {
  // Stops must rise strictly from 0 to 1, since along() divides by the gap between neighbours;
  // colours are 0xRRGGBB.
  std::array<double, 4> at;
  std::array<unsigned, 4> colour;
};

Colour along(const Ramp& ramp, double t) {
  // Shading can reach 1.04 in full light, so the clamp is needed.
  t = std::clamp(t, 0.0, 1.0);
  for (std::size_t i = 1; i < ramp.at.size(); ++i)
    if (t <= ramp.at[i]) {
      // For kSkin, t = 0.475 lies halfway between 0.3 and 0.65, so red is midway between 192 and
      // 208, that is 200.
      const double f = (t - ramp.at[i - 1]) / (ramp.at[i] - ramp.at[i - 1]);
      return mix(hex(ramp.colour[i - 1]), hex(ramp.colour[i]), f);
    }
  return hex(ramp.colour.back());
}

const Ramp kSkin{{0, 0.3, 0.65, 1}, {0x9A5E46, 0xC08060, 0xD0987F, 0xE0AA92}};
const Ramp kLips{{0, 0.3, 0.65, 1}, {0x7E4034, 0x9C5A4A, 0xAE6C5C, 0xBE7C6C}};
const Ramp kEye{{0, 0.3, 0.65, 1}, {0x0A0606, 0x181010, 0x241A18, 0x302622}};
const Ramp kHair{{0, 0.3, 0.65, 1}, {0x020202, 0x080808, 0x141414, 0x262626}};
const Ramp kShirt{{0, 0.3, 0.65, 1}, {0x10235E, 0x21409A, 0x3057BF, 0x4C76D6}};
const Ramp kFlame{{0, 0.3, 0.65, 1}, {0x060A28, 0x0C1546, 0x152262, 0x22307A}};
const Ramp kTrousers{{0, 0.3, 0.65, 1}, {0x080808, 0x131313, 0x1F1F1F, 0x353535}};
const Ramp kShoe{{0, 0.3, 0.65, 1}, {0x030303, 0x0A0A0A, 0x161616, 0x2A2A2A}};

// Where the picture meets the room; edge pixels lean towards this instead
// of the transparent white so no halo shows over the floor or the walls.
const Colour kEdgeGround = hex(0x8C8C8C);

// A minimum that rounds the joint where two distances are within k of each other, and is the plain
// minimum elsewhere. With k = 1.6, two distances of 2 give 2 - 0.4 = 1.6, which swells the seam.
double smin(double a, double b, double k) {
  const double h = std::max(k - std::abs(a - b), 0.0) / k;
  return std::min(a, b) - h * h * k * 0.25;
}

double round_cone(Vec3 p, Vec3 a, Vec3 b, double r1, double r2) {
  // Exact distance to a cone with spherical caps of radii r1 at a, r2 at b.
  const Vec3 ba = b - a;
  // The ends must differ, or il2 is infinite, and neither end sphere may contain the other, or a2
  // is not positive.
  const double l2 = dot(ba, ba);
  const double rr = r1 - r2;
  const double a2 = l2 - rr * rr;
  const double il2 = 1.0 / l2;
  const Vec3 pa = p - a;
  const double y = dot(pa, ba);
  const double z = y - l2;
  const Vec3 xv = pa * l2 - ba * y;
  // x2, y2 and z2 are squared distances that all carry the factor l2 squared; il2 takes it out
  // after the root.
  const double x2 = dot(xv, xv);
  const double y2 = y * y * l2;
  const double z2 = z * z * l2;
  const double k = (rr > 0 ? 1 : -1) * rr * rr * x2;
  // Beyond b the nearest surface is its cap, beyond a the other cap, and what remains is the
  // slanting side. For a 10-long cone with both radii 2, a point 5 past b on the axis gives 500 *
  // 0.01 - 2 = 3.
  if ((z > 0 ? 1 : -1) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - r2;
  if ((y > 0 ? 1 : -1) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - r1;
  return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - r1;
}

// An estimate that is zero on the surface and exact along the axes, but can be off elsewhere;
// march() shortens its steps, which leaves room for that. At the centre k1 is 0, so the smallest
// radius stands in for 0 / 0.
double ellipsoid(Vec3 q, Vec3 r) {
  const double k0 = length({q.x / r.x, q.y / r.y, q.z / r.z});
  const double k1 = length({q.x / (r.x * r.x), q.y / (r.y * r.y), q.z / (r.z * r.z)});
  return k1 > 0 ? k0 * (k0 - 1.0) / k1 : -std::min({r.x, r.y, r.z});
}

double part_distance(const Part& part, Vec3 p) {
  // Stretching the point's depth flattens the part: at depth 0.6 a point 6 ahead of a is tested as
  // if it were 10 ahead.
  if (part.depth != 1) p.z = part.a.z + (p.z - part.a.z) / part.depth;
  double d;
  if (part.kind == Part::Kind::cone) {
    d = round_cone(p, part.a, part.b, part.ra, part.rb);
  } else {
    const Vec3 q = p - part.a;
    d = ellipsoid({dot(q, part.u), dot(q, part.v), dot(q, part.w)}, part.radii);
  }
  // Distances measured in the stretched space can be too long, so they are scaled down to keep
  // rays from stepping through the part.
  if (part.depth != 1) d *= std::min(1.0, part.depth);
  // The larger of the two distances is negative only inside both the part and the kept half-space.
  if (part.clipped) d = std::max(d, dot(p, part.clip) - part.clip_at);
  return d;
}

// A sphere around the part, for culling.
void part_bounds(const Part& part, Vec3& centre, double& radius) {
  if (part.kind == Part::Kind::cone) {
    centre = (part.a + part.b) * 0.5;
    // Half the axis plus the larger radius covers both caps. Clipping is ignored, since it can
    // only make a part smaller.
    radius = length(part.b - part.a) * 0.5 + std::max(part.ra, part.rb);
  } else {
    centre = part.a;
    radius = std::max({part.radii.x, part.radii.y, part.radii.z});
  }
  radius += 1.5;
}

// Reach of the smooth joints, in view units. shoot() adds it to its culling margin too, because a
// part this far from the ray can still pull the surface towards it.
constexpr double kBlend = 1.6;

// One figure seen from one direction. The parts stay in body space and query points are turned
// back to them; only the culling spheres are turned into view space, once. The bound lists share
// their indices with figure.parts, so a part number from near_ray() works in both.
class Scene {
 public:
  Scene(const Figure& figure, const View& view) : figure_(figure) {
    const double yaw = view.yaw_degrees * kPi / 180, pitch = view.pitch_degrees * kPi / 180;
    cy_ = std::cos(yaw), sy_ = std::sin(yaw), cp_ = std::cos(pitch), sp_ = std::sin(pitch);
    for (const auto& part : figure.parts) {
      Vec3 c;
      double r;
      part_bounds(part, c, r);
      bound_centre_.push_back(to_view(c));
      bound_radius_.push_back(r);
    }
  }

  // Body space to view space: x right, y down, z towards the viewer.
  Vec3 to_view(Vec3 b) const {
    const Vec3 o = figure_.torso_axis;
    const double x = b.x - o.x, z = b.z - o.z;
    // Yaw comes before pitch. At a yaw of 90 degrees the body's forward z becomes the picture's x,
    // so he faces right.
    const double xv = cy_ * x + sy_ * z, zr = -sy_ * x + cy_ * z;
    // A positive pitch moves nearer points down the picture, as when looking from above: at 5
    // degrees, 10 units forward lowers a point by about 0.87.
    return {xv + o.x, cp_ * b.y + sp_ * zr, -sp_ * b.y + cp_ * zr + o.z};
  }
  Vec3 to_body(Vec3 v) const {
    const Vec3 o = figure_.torso_axis;
    const double zr = v.z - o.z;
    // Undoes the pitch first and the yaw second, the reverse of to_view(); any other order would
    // not bring the point back.
    const double y = cp_ * v.y - sp_ * zr, z1 = sp_ * v.y + cp_ * zr;
    const double x = v.x - o.x;
    return {cy_ * x - sy_ * z1 + o.x, y, sy_ * x + cy_ * z1 + o.z};
  }
  Vec3 dir_to_body(Vec3 v) const { return to_body(v + figure_.torso_axis) - to_body(figure_.torso_axis); }

  // Parts whose bounds come near the view ray through (x, y).
  std::vector<int> near_ray(double x, double y, double margin) const {
    std::vector<int> list;
    for (std::size_t i = 0; i < bound_centre_.size(); ++i) {
      // Rays run along view z, so depth plays no part in this test.
      const double dx = x - bound_centre_[i].x, dy = y - bound_centre_[i].y;
      const double r = bound_radius_[i] + margin;
      if (dx * dx + dy * dy <= r * r) list.push_back(int(i));
    }
    return list;
  }

  // Distance in view space, and the part nearest the point.
  double distance(Vec3 view_point, const std::vector<int>* only, int* nearest = nullptr) const {
    const Vec3 p = to_body(view_point);
    double smooth = 1e9, hard = 1e9, best = 1e9;
    auto visit = [&](int i) {
      const Part& part = figure_.parts[std::size_t(i)];
      const double d = part_distance(part, p);
      if (part.detail) {
        // Details join with a hard edge, so that eyes, brows, ears and lips are not melted into
        // the face.
        hard = std::min(hard, d);
      } else {
        smooth = smooth > 1e8 ? d : smin(smooth, d, kBlend);
      }
      // Compares the unblended distances, so a point on a rounded seam takes the material of the
      // closer part. An empty list leaves *nearest as the caller set it.
      if (d < best) best = d, nearest && (*nearest = i);
    };
    if (only) {
      for (int i : *only) visit(i);
    } else {
      for (std::size_t i = 0; i < figure_.parts.size(); ++i) visit(int(i));
    }
    return std::min(smooth, hard);
  }

  const Figure& figure() const { return figure_; }

 private:
  const Figure& figure_;
  double cy_, sy_, cp_, sp_;
  std::vector<Vec3> bound_centre_;
  std::vector<double> bound_radius_;
};

// March the view ray at screen point (x, y); returns the hit depth or NaN.
double march(const Scene& scene, double x, double y, const std::vector<int>& parts) {
  // Rays cover view depths from 80 to -80; a part outside that range would not be drawn.
  double z = 80;
  for (int step = 0; step < 160 && z > -80; ++step) {
    const double d = scene.distance({x, y, z}, &parts);
    if (d < 0.01) return z;
    // The step is cut to 0.85 because the distances are partly estimates, and has a floor of 0.02
    // so that a ray grazing a surface still moves on.
    z -= std::max(d * 0.85, 0.02);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

Vec3 normal_at(const Scene& scene, Vec3 p) {
  const double e = 0.05;
  // Central differences of the distance along each axis. Their common scale does not matter, as
  // the result is normalized.
  return normalized({scene.distance({p.x + e, p.y, p.z}, nullptr) - scene.distance({p.x - e, p.y, p.z}, nullptr),
                     scene.distance({p.x, p.y + e, p.z}, nullptr) - scene.distance({p.x, p.y - e, p.z}, nullptr),
                     scene.distance({p.x, p.y, p.z + e}, nullptr) - scene.distance({p.x, p.y, p.z - e}, nullptr)});
}

double occlusion(const Scene& scene, Vec3 p, Vec3 n) {
  double shade = 0, weight = 1;
  for (int i = 1; i <= 5; ++i) {
    const double h = 0.8 * i;
    // Five probes stand 0.8 to 4.0 out from the surface. In the open the distance equals h and
    // adds nothing; if every probe met a surface the sum would be 2.77, and the clamp would return
    // 0.
    shade += weight * std::max(0.0, h - scene.distance(p + n * h, nullptr)) / h;
    weight *= 0.7;
  }
  return std::clamp(1.0 - 0.45 * shade, 0.0, 1.0);
}

double soft_shadow(const Scene& scene, Vec3 p, Vec3 light) {
  double lit = 1, t = 0.6;
  for (int i = 0; i < 40 && t < 60; ++i) {
    const double d = scene.distance(p + light * t, nullptr);
    // The closer the ray passes to something, relative to the way travelled, the darker the point:
    // a miss by 1 at t = 12 gives 0.5. This makes the shadow's edge soft.
    lit = std::min(lit, 6.0 * d / t);
    if (lit < 0.02) return 0.0;
    t += std::clamp(d, 0.3, 4.0);
  }
  return std::clamp(lit, 0.0, 1.0);
}

bool in_collar(const Figure& f, Vec3 p) {
  // The notch is open at the front alone, and a width of 0 or less turns it off.
  if (f.collar_width <= 0 || p.z < f.torso_axis.z) return false;
  const double rise = f.collar_bottom.y - p.y;
  // Half the width grows with the height above the tip: 7.5 up, a collar width of 3.8 opens 3.2 to
  // either side.
  return rise > 0 && std::abs(p.x - f.collar_bottom.x) < rise * f.collar_width / 9.0;
}

double flame_height(const Figure& f, Vec3 p) {
  const double angle = std::atan2(p.x - f.torso_axis.x, p.z - f.torso_axis.z);
  // The angle around the torso, 0 at the front, becomes a length on a circle of radius 13, so the
  // tongues are spaced in pixels.
  const double u = angle * 13.0, v = f.hem_y - p.y;
  const double uu = u + 1.8 * std::sin(v * 0.33 + u * 0.15);
  const double t1 = std::pow(0.5 + 0.5 * std::cos(uu * 0.95), 3.0);
  const double t2 = std::pow(0.5 + 0.5 * std::cos(uu * 1.9 + 1.3), 4.0);
  const double front = std::exp(-std::pow(angle / 0.22, 2)) * f.flame_front_boost;
  // Without the front term the height runs from 3.5 to at most 21.5 above the hem; the front term
  // adds one tall tongue in a narrow band around angle 0.
  return 3.5 + 13.0 * t1 + 5.0 * t2 + 30.0 * front * (0.6 + 0.4 * t2);
}

// Colour of a lit surface point of one part.
Colour shade(const Scene& scene, const Part& part, Vec3 view_point, Vec3 n) {
  const Figure& f = scene.figure();
  const Vec3 body = scene.to_body(view_point);
  const Vec3 light = normalized({-0.5, -0.55, 0.68});
  const double ao = occlusion(scene, view_point, n);
  // Starting 0.3 off the surface keeps the shadow ray from being darkened by the point it left.
  const double lit = soft_shadow(scene, view_point + n * 0.3, light);
  // Light wraps past the edge of the lit side: it fades out at a dot product of -0.35, and a
  // surface edge-on to the light still gets 0.26.
  const double wrap = std::max(0.0, (dot(n, light) + 0.35) / 1.35);
  // A facing point in the open but fully in shadow keeps 0.12 + 0.3 + 0.62 * 0.35 = 0.64, so
  // shadows stay readable.
  double intensity = 0.12 + 0.3 * ao + 0.62 * wrap * (0.35 + 0.65 * lit) * (0.6 + 0.4 * ao);
  // Surfaces turning away from the viewer darken a little towards the edge.
  intensity *= 0.82 + 0.18 * std::max(0.0, n.z);
  const Vec3 half = normalized(light + Vec3{0, 0, 1});
  const double gloss = std::pow(std::max(0.0, dot(n, half)), 18.0) * lit;

  const Ramp* ramp = &kSkin;
  double sheen = 0;
  switch (part.stuff) {
    case Stuff::skin: sheen = 0.05 * gloss; break;
    case Stuff::lips: ramp = &kLips; break;
    case Stuff::eye: ramp = &kEye; break;
    case Stuff::hair: {
      ramp = &kHair;
      // Combed back: fine streaks running from the brow to the crown.
      const double across = body.x - f.torso_axis.x;
      intensity *= 0.85 + 0.15 * std::sin(across * 2.6 + body.y * 0.4);
      sheen = 0.35 * gloss;
      break;
    }
    case Stuff::shirt:
      // The open collar is painted on the shirt's surface as darker skin; there is no hole in the
      // shape.
      if (in_collar(f, body)) {
        ramp = &kSkin;
        intensity *= 0.8;
      } else {
        ramp = f.hem_y - body.y < flame_height(f, body) ? &kFlame : &kShirt;
      }
      sheen = 0.05 * gloss;
      break;
    case Stuff::trousers: ramp = &kTrousers; sheen = 0.06 * gloss; break;
    case Stuff::shoe: ramp = &kShoe; sheen = 0.55 * std::pow(std::max(0.0, dot(n, half)), 10.0) * (0.3 + 0.7 * lit); break;
  }
  Colour c = along(*ramp, intensity);
  return c + Colour{255, 255, 255} * 0.0 + (Colour{170, 170, 170} * sheen);
}

struct Shot {
  std::vector<Colour> colour;    // premixed edge colour per pixel
  std::vector<double> coverage;  // share of samples that hit
};

constexpr int kSamples = 4;  // per pixel, along each axis
// With 16 samples a pixel needs 8 hits to count as opaque, as 7 / 16 is 0.4375.
constexpr double kOpaque = 0.45;

// Pixel = view * scale + offset, separately for x and y, so fitting may stretch the figure a
// little in one direction.
struct Mapping {
  double sx = 1, sy = 1, ox = 0, oy = 0;
};

// Without shading, only the coverage in the result means anything; fit() uses that to skip the
// costly part.
Shot shoot(const Scene& scene, const Frame& frame, const Mapping& m, bool shaded) {
  Shot shot;
  shot.colour.assign(std::size_t(frame.width * frame.height), {});
  shot.coverage.assign(std::size_t(frame.width * frame.height), 0);
  for (int py = 0; py < frame.height; ++py)
    for (int px = 0; px < frame.width; ++px) {
      const double vx = (px - m.ox) / m.sx, vy = (py - m.oy) / m.sy;
      // 0.75 of a pixel exceeds the 0.71 from its centre to a corner, so one part list serves all
      // its samples.
      const double half_pixel = 0.75 / std::min(m.sx, m.sy);
      const auto parts = scene.near_ray(vx, vy, half_pixel + kBlend);
      if (parts.empty()) continue;
      int hits = 0;
      Colour sum;
      for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i) {
          // Pixel centres lie on whole numbers; the four samples sit at -0.375, -0.125, 0.125 and
          // 0.375 around them.
          const double x = (px - 0.5 + (i + 0.5) / kSamples - m.ox) / m.sx;
          const double y = (py - 0.5 + (j + 0.5) / kSamples - m.oy) / m.sy;
          const double z = march(scene, x, y, parts);
          if (std::isnan(z)) continue;
          ++hits;
          if (!shaded) continue;
          const Vec3 p{x, y, z};
          int nearest = 0;
          scene.distance(p, nullptr, &nearest);
          sum = sum + shade(scene, scene.figure().parts[std::size_t(nearest)], p, normal_at(scene, p));
        }
      const std::size_t k = std::size_t(py * frame.width + px);
      shot.coverage[k] = double(hits) / (kSamples * kSamples);
      // The average is over hits alone, so misses do not darken it. At half coverage 30 percent of
      // the ground colour is mixed in, at full coverage none.
      if (hits) shot.colour[k] = mix(sum * (1.0 / hits), kEdgeGround, 0.6 * (1 - shot.coverage[k]));
    }
  return shot;
}

// Starts inside out so that the first opaque pixel sets all four sides; x1 still at -1 means there
// was none.
struct Box {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};

Box opaque_box(const Shot& shot, const Frame& frame) {
  Box b;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x)
      if (shot.coverage[std::size_t(y * frame.width + x)] >= kOpaque)
        b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
  return b;
}

// Scale and shift the view so the figure's opaque pixels fill the frame's box.
Mapping fit(const Scene& scene, const Frame& frame) {
  // The joints are given in pixels already, so a scale of 1 and no shift is a close first guess.
  Mapping m;
  for (int round = 0; round < 12; ++round) {
    const Box b = opaque_box(shoot(scene, frame, m, false), frame);
    if (b.x1 < 0) throw std::runtime_error("walker: the figure is out of its picture");
    if (b.x0 == frame.x0 && b.x1 == frame.x1 && b.y0 == frame.y0 && b.y1 == frame.y1) {
      if (std::getenv("ARTGEN_VERBOSE"))
        std::fprintf(stderr, "walker fit: scale %.3f x %.3f after %d rounds\n", m.sx, m.sy, round);
      return m;
    }
    // The measured box in view units, widened by the half pixel the
    // threshold eats at each side.
    auto refit = [](double scale, double offset, int lo, int hi, int want_lo, int want_hi, double& new_scale,
                    double& new_offset) {
      // An opaque span of 5 to 50 at scale 1 and offset 0 covers 4.5 to 50.5; wanting 6 to 51
      // gives scale 46 / 46 = 1 and offset 6 - 0.5 - 4.5 = 1.
      const double v0 = (lo - 0.5 - offset) / scale, v1 = (hi + 0.5 - offset) / scale;
      new_scale = (want_hi - want_lo + 1) / (v1 - v0);
      new_offset = want_lo - 0.5 - new_scale * v0;
    };
    Mapping next;
    refit(m.sx, m.ox, b.x0, b.x1, frame.x0, frame.x1, next.sx, next.ox);
    refit(m.sy, m.oy, b.y0, b.y1, frame.y0, frame.y1, next.sy, next.oy);
    // Later rounds only nudge, so a pixel that flips at the threshold
    // does not make the fit swing.
    const double damp = round < 4 ? 1.0 : 0.5;
    m.sx += (next.sx - m.sx) * damp, m.ox += (next.ox - m.ox) * damp;
    m.sy += (next.sy - m.sy) * damp, m.oy += (next.oy - m.oy) * damp;
  }
  throw std::runtime_error("walker: cannot fit the figure into its box");
}

}  // namespace

// colours may be at most 255, because the index just after the last colour is the transparent one
// and must fit in a byte.
IndexedImage render(const Figure& figure, const View& view, const Frame& frame, int colours) {
  const Scene scene(figure, view);
  const Mapping m = fit(scene, frame);
  const Shot shot = shoot(scene, frame, m, true);

  // Channels stop short of 255 so no opaque pixel is the transparent white.
  auto as_rgb = [](Colour c) {
    auto ch = [](double v) { return std::uint8_t(std::lround(std::clamp(v, 0.0, 254.0))); };
    return Rgb{ch(c.r), ch(c.g), ch(c.b)};
  };
  // opaque and where grow in step: entry i of one is the colour of the pixel numbered in entry i
  // of the other.
  std::vector<Rgb> opaque;
  std::vector<std::size_t> where;
  for (std::size_t k = 0; k < shot.coverage.size(); ++k)
    if (shot.coverage[k] >= kOpaque) opaque.push_back(as_rgb(shot.colour[k])), where.push_back(k);
  // A strong pull towards big boxes gives the shirt and trousers smooth ramps.
  const std::vector<Rgb> palette = cut_palette(tally(opaque), {}, colours, 0.5);

  const int clear = colours;
  IndexedImage image(frame.width, frame.height, 256, std::uint8_t(clear));
  for (int i = 0; i < colours; ++i) image.palette()[std::size_t(i)] = palette[std::size_t(i)];
  // With 228 colours, index 228 is clear and 229 to 255 are filled with black.
  for (int i = colours + 1; i < 256; ++i) image.palette()[std::size_t(i)] = Rgb{0, 0, 0};
  image.palette()[std::size_t(clear)] = Rgb{255, 255, 255};
  image.set_transparent(clear);
  for (std::size_t i = 0; i < where.size(); ++i)
    image.set(int(where[i] % std::size_t(frame.width)), int(where[i] / std::size_t(frame.width)),
              std::uint8_t(nearest(opaque[i], palette)));
  return image;
}

}  // namespace artgen::walker

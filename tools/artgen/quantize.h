#pragma once
// Cutting a picture painted in full colour down to a palette: median cut
// picks the colours, a few rounds of nearest-colour refinement smooth the
// ramps between them.

#include <cstdint>
#include <vector>

#include "indexed_image.h"

namespace artgen {

constexpr std::uint32_t colour_key(Rgb c) { return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b; }

// A distinct colour of a picture and how many pixels have it.
struct Tally {
  Rgb colour;
  long count;
};

// The distinct colours of `pixels`, in colour_key order.
std::vector<Tally> tally(const std::vector<Rgb>& pixels);

// Chooses `wanted` colours for the pixels counted in `tallies`, next to the
// `fixed` palette entries, which stay as they are and take the pixels
// nearest them; `tallies` hold none of the fixed colours. Every chosen colour is one of the tallied colours and no
// two are the same, so each is nearest to itself: mapping every tallied
// colour to its nearest entry of fixed + chosen uses every entry. The
// chosen colours come dark to light. Throws when there are fewer tallied
// colours than wanted.
//
// Boxes split in order of their widest channel range times their pixel
// count to the power `size_bias`: the higher it is, the sooner big areas
// get smooth ramps at the cost of small ones.
std::vector<Rgb> cut_palette(const std::vector<Tally>& tallies, const std::vector<Rgb>& fixed, int wanted,
                             double size_bias);

// The index of the entry of `palette` nearest `c`, by a distance weighted
// the way the eye weighs red, green and blue.
int nearest(Rgb c, const std::vector<Rgb>& palette);

}  // namespace artgen

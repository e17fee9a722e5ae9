#pragma once
// A picture made smaller by averaging: each shown pixel is the mean of the
// drawn pixels it covers, each weighted by how much of it it covers, so thin
// lines and small letters fade a little instead of dropping out.

#include "compositor.h"

namespace toolkit::render {

// Fills `area` of shown (clipped to it) from the whole of drawn, which is at
// least as large as shown along each side.
void shrink_into(const PixelView& drawn, const PixelView& shown, const PixelRect& area);

}  // namespace toolkit::render

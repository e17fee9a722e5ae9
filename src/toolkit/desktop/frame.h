#pragma once
// The frame the desktop draws around a dialog, in the classic look: a raised
// border, a title bar with the bold title and a close button only. Sizes are
// those of the classic metrics at 96 dots per inch, times the scale.

#include "toolkit/geometry.h"

namespace toolkit::desktop {

struct FrameMetrics {
  static constexpr int border = 3;         // two bevel lines and one of face colour
  static constexpr int title_height = 18;  // the coloured strip
  static constexpr int title_gap = 1;      // face-coloured line between the strip and the inner area
  static constexpr int button_width = 16, button_height = 14;
  static constexpr int button_margin = 2;  // from the strip's top and right
};

// Every part of a framed window, in display pixels.
struct FrameGeometry {
  PixelRect outer;  // the whole window, frame included
  PixelRect title;  // the coloured strip
  PixelRect close;  // the close button
  PixelRect inner;  // where the screen itself is drawn
};

// The frame around an inner area that starts at (x, y) and has the size of
// the inner area at the scale.
FrameGeometry frame_around(int x, int y, int width, int height, int scale);

enum class FramePart { none, border, title_bar, close_button, inner };

FramePart part_at(const FrameGeometry& frame, int x, int y);

}  // namespace toolkit::desktop

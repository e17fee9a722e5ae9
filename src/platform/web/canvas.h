#pragma once
// The page's one canvas: pixels go to it a rectangle at a time, and the
// pointer comes from it in display pixels.

#include <cstdint>
#include <vector>

#include "toolkit/geometry.h"
#include "toolkit/render/compositor.h"

namespace platform::web {

class Canvas {
 public:
  Canvas(int width, int height);

  // What the compositor draws into, 0x00RRGGBB.
  toolkit::render::PixelView view() { return frame_.view(); }
  // Puts the rectangles of the frame on the canvas.
  void present(const std::vector<toolkit::PixelRect>& rects);

 private:
  toolkit::render::PixelBuffer frame_;
  std::vector<std::uint32_t> rgba_;  // the canvas's byte order: R, G, B, A
};

// Pointer kinds the page's listeners report.
enum class PointerKind { move = 0, down = 1, up = 2 };

// Listens on the canvas for the primary button and the pointer, in display
// pixels of a width x height display however the page scales the canvas;
// a press captures the pointer, so the release comes wherever it happens.
void listen_to_pointer(int width, int height);
void stop_listening_to_pointer();

}  // namespace platform::web

/*
 * Carries finished pixels from wasm memory to the page's 2D canvas, and pointer events from the
 * page back to the program. Presenting converts just the changed rectangles into a second buffer
 * in the canvas's byte order, then has JavaScript put each one. Pointer listeners are kept on
 * Module between adding and removing.
 */
#include "canvas.h"

#include <emscripten.h>

#include "taps.h"

namespace platform::web {

namespace {

// clang-format off
// The 2D context is kept, and so is the ImageData over the frame until the
// wasm memory grows and moves it.
EM_JS(void, put_rectangle, (const void* rgba, int width, int height, int x, int y, int w, int h), {
  const canvas = Module.canvas || document.getElementById('canvas');
  if (!Module.odnushkaContext) Module.odnushkaContext = canvas.getContext('2d', {alpha: false});
  if (!Module.odnushkaImage || Module.odnushkaImage.data.buffer !== HEAPU8.buffer ||
      Module.odnushkaImage.data.byteOffset !== rgba) {
    // The array is a view of wasm memory, not a copy, so pixels converted later show through the
    // same ImageData.
    Module.odnushkaImage = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
  }
  Module.odnushkaContext.putImageData(Module.odnushkaImage, 0, 0, x, y, w, h);
  if (!Module.odnushkaFirstFrame) Module.odnushkaFirstFrame = performance.now();
});

// Positions and slop are scaled alike: a 640-pixel display shown 320 CSS pixels wide turns an
// offset of 100 into 200 and a slop of 24 into 48. Slop is 0 for anything but touch. Moves skip
// the button test, since a pointermove with no button change carries button -1.
EM_JS(void, add_pointer_listeners, (int width, int height, int finger_slop), {
  const canvas = Module.canvas || document.getElementById('canvas');
  const report = (kind) => (e) => {
    if (kind !== 0 && e.button !== 0) return;
    if (kind === 1) canvas.setPointerCapture(e.pointerId);
    // However the page scales the canvas, a CSS pixel is width / r.width display pixels.
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((e.clientX - r.left) * width / r.width);
    const y = Math.floor((e.clientY - r.top) * height / r.height);
    const slop = e.pointerType === 'touch' ? Math.ceil(finger_slop * width / r.width) : 0;
    Module._odnushka_pointer(kind, x, y, slop);
  };
  Module.odnushkaPointer = {pointermove: report(0), pointerdown: report(1), pointerup: report(2)};
  Object.keys(Module.odnushkaPointer).forEach((type) => canvas.addEventListener(type, Module.odnushkaPointer[type]));
  // A touch screen's long press would open a menu over the game.
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
});

// The browser removes a listener only when given the same function object, hence the kept ones.
EM_JS(void, remove_pointer_listeners, (), {
  const canvas = Module.canvas || document.getElementById('canvas');
  const listeners = Module.odnushkaPointer || {};
  Object.keys(listeners).forEach((type) => canvas.removeEventListener(type, listeners[type]));
  Module.odnushkaPointer = null;
});
// clang-format on

}  // namespace

Canvas::Canvas(int width, int height) : frame_(width, height), rgba_(std::size_t(width) * height, 0xFF000000u) {}

// Rectangles must lie within the frame, as nothing clips them here.
void Canvas::present(const std::vector<toolkit::PixelRect>& rects) {
  for (const toolkit::PixelRect& r : rects) {
    for (int y = r.y0; y < r.y1; ++y) {
      const std::uint32_t* from = &frame_.pixels[std::size_t(y) * frame_.width];
      std::uint32_t* to = &rgba_[std::size_t(y) * frame_.width];
      for (int x = r.x0; x < r.x1; ++x) {
        const std::uint32_t p = from[x];
        // Swaps red and blue and sets alpha: 0x00112233 becomes 0xFF332211, which little-endian
        // wasm stores as bytes 11 22 33 FF.
        to[x] = 0xFF000000u | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
      }
    }
    put_rectangle(rgba_.data(), frame_.width, frame_.height, r.x0, r.y0, r.width(), r.height());
  }
}

void listen_to_pointer(int width, int height) { add_pointer_listeners(width, height, finger_slop_css); }

void stop_listening_to_pointer() { remove_pointer_listeners(); }

}  // namespace platform::web

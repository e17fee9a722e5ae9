#include "pictures.h"

namespace artgen {

IndexedImage draw_window_icon_16() {
  IndexedImage icon(16, 16, 256, 1);
  icon.set_transparent(1);
  icon.fill_ellipse(3, 0, 12, 15, 0);
  return icon;
}

}  // namespace artgen

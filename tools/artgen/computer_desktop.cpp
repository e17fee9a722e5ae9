#include "pictures.h"

namespace artgen {

IndexedImage draw_computer_desktop() { return standin("computer-desktop"); }

}  // namespace artgen

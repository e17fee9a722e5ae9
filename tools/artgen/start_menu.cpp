#include "pictures.h"

namespace artgen {

IndexedImage draw_start_menu() { return standin("start-menu"); }

}  // namespace artgen

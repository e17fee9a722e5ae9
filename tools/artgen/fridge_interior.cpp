#include "pictures.h"

namespace artgen {

IndexedImage draw_fridge_interior() { return standin("fridge-interior"); }

}  // namespace artgen

#include "pictures.h"

namespace artgen {

IndexedImage draw_walker_front() { return standin("walker-front"); }

IndexedImage draw_walker_back() { return standin("walker-back"); }

IndexedImage draw_walker_right() { return standin("walker-right"); }

IndexedImage draw_walker_toilet() { return standin("walker-toilet"); }

}  // namespace artgen

#include "pictures.h"

namespace artgen {

IndexedImage draw_room_background() { return standin("room-background"); }

}  // namespace artgen

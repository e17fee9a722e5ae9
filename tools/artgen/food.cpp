#include "pictures.h"

namespace artgen {

IndexedImage draw_food_beer() { return standin("food-beer"); }

IndexedImage draw_food_sandwich() { return standin("food-sandwich"); }

IndexedImage draw_food_banana() { return standin("food-banana"); }

IndexedImage draw_food_sausage() { return standin("food-sausage"); }

}  // namespace artgen

/*
 * Picks the drawing function for a picture name by comparing it with each known one, so callers
 * can loop over names alone.
 */
#include "pictures.h"

#include <stdexcept>
#include <string>

namespace artgen {

IndexedImage draw(std::string_view name) {
  if (name == "room-background") return draw_room_background();
  if (name == "walker-front") return draw_walker_front();
  if (name == "walker-back") return draw_walker_back();
  if (name == "walker-right") return draw_walker_right();
  // The left and bed poses are made from draw_walker_right, so an edit there changes three
  // pictures.
  if (name == "walker-left") return draw_walker_right().mirrored();
  if (name == "walker-toilet") return draw_walker_toilet();
  if (name == "walker-bed") return draw_walker_right().turned_anticlockwise();
  if (name == "fridge-interior") return draw_fridge_interior();
  if (name == "food-beer") return draw_food_beer();
  if (name == "food-sandwich") return draw_food_sandwich();
  if (name == "food-banana") return draw_food_banana();
  if (name == "food-sausage") return draw_food_sausage();
  if (name == "computer-desktop") return draw_computer_desktop();
  if (name == "start-menu") return draw_start_menu();
  // A name with no branch above throws, which makes main print the message and return 1.
  throw std::invalid_argument("no drawing for picture " + std::string(name));
}

}  // namespace artgen

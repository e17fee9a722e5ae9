#pragma once
// One drawing function per picture; each returns the picture at its
// catalogue size, palette size and transparent entry.

#include <string_view>

#include "indexed_image.h"

namespace artgen {

IndexedImage draw_room_background();
IndexedImage draw_walker_front();
IndexedImage draw_walker_back();
IndexedImage draw_walker_right();
IndexedImage draw_walker_toilet();
IndexedImage draw_window_icon_16();  // the 32 x 32 image is this one doubled

IndexedImage draw_fridge_interior();
IndexedImage draw_food_beer();
IndexedImage draw_food_sandwich();
IndexedImage draw_food_banana();
IndexedImage draw_food_sausage();

IndexedImage draw_computer_desktop();
IndexedImage draw_start_menu();

// The picture of a catalogue name, derived poses included.
IndexedImage draw(std::string_view name);

}  // namespace artgen

#pragma once
// Loads the pictures the build drew, through the same decoder as the game.

#include <set>
#include <string>
#include <vector>

#include "toolkit/picture.h"

namespace art {

// The bytes of build/pictures/NAME, empty if absent.
std::vector<unsigned char> read_file(const std::string& file_name);

// The decoded build/pictures/NAME.gif (or .ico); fails the test if absent.
toolkit::PicturePtr load(const std::string& file_name);

// The size of the colour table as the GIF file stores it: the decoder hands
// every picture over with a full 256-entry palette. -1 if not a GIF 89a.
int stored_palette_entries(const std::string& file_name);

// Distinct colours of opaque pixels.
std::set<toolkit::Rgb> opaque_colours(const toolkit::Picture& picture);

inline toolkit::Rgb rgb_at(const toolkit::Picture& p, int x, int y) { return p.palette[p.at(x, y)]; }
inline bool transparent_at(const toolkit::Picture& p, int x, int y) { return p.at(x, y) == p.transparent; }

}  // namespace art

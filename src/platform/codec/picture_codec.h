#pragma once
// Decodes the embedded GIF and ICO files into pictures, through SDL2_image,
// keeping palette indices and the transparent entry.

#include <span>
#include <string>
#include <vector>

#include "toolkit/picture.h"

namespace platform::codec {

// Null with a reason in error if the bytes are not an indexed picture.
toolkit::PicturePtr decode_picture(std::span<const unsigned char> bytes, std::string* error = nullptr);

// Every image of an icon file, in file order, as pictures whose entry 0 is
// the see-through one; empty with a reason in error if the file is broken.
std::vector<toolkit::PicturePtr> decode_icon_images(std::span<const unsigned char> ico, std::string* error = nullptr);

// The largest image of an icon file.
toolkit::PicturePtr decode_icon(std::span<const unsigned char> ico, std::string* error = nullptr);

}  // namespace platform::codec

#pragma once
// The embedded pictures as widgets hold them, each decoded once on first use.

#include <string_view>

#include "toolkit/design.h"
#include "toolkit/picture.h"

namespace odnushka::app {

// The named picture, or null (with a line on stderr) if it is not built in or
// cannot be read. "window-icon" gives the 32 x 32 image of the icon file.
toolkit::PicturePtr picture(std::string_view name);

// What the Application builds screens with.
toolkit::PictureSource picture_source();

}  // namespace odnushka::app

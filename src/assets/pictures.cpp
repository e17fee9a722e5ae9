/*
 * Turns embedded bytes into shared pictures: a request goes first to a static map, then to the
 * embedded table and a decoder, and a success is stored for the next request.
 */
#include "assets/pictures.h"

#include <cstdio>
#include <map>
#include <string>

#include "assets/catalogue.h"
#include "assets/embedded.h"
#include "toolkit/sdl/picture_codec.h"

namespace odnushka::assets {

toolkit::PicturePtr picture(std::string_view name) {
  static std::map<std::string, toolkit::PicturePtr, std::less<>> decoded;
  if (auto at = decoded.find(name); at != decoded.end()) return at->second;

  const auto bytes = find(pictures, name);
  std::string error = "not built into the game";
  toolkit::PicturePtr out;
  // The icon name takes its own decoder; other names go through the picture one.
  if (!bytes.empty())
    out = name == window_icon_name ? toolkit::sdl::decode_icon(bytes, &error) : toolkit::sdl::decode_picture(bytes, &error);
  if (!out) {
    std::fprintf(stderr, "odnushka: picture %.*s: %s\n", int(name.size()), name.data(), error.c_str());
    return nullptr;  // not cached: each screen built with it says so again
  }
  // The key is an owned copy, so the entry does not depend on the caller's view.
  decoded.emplace(std::string(name), out);
  return out;
}

toolkit::PictureSource picture_source() {
  return [](std::string_view name) { return picture(name); };
}

}  // namespace odnushka::assets

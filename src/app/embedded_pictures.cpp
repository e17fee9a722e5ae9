/*
 * Looks up a picture's embedded bytes by name, decodes them and keeps the result for the life of
 * the process, so later requests share one picture.
 */
#include "embedded_pictures.h"

#include <cstdio>
#include <map>
#include <string>

#include "assets/catalogue.h"
#include "assets/embedded.h"
#include "platform/codec/picture_codec.h"

namespace odnushka::app {

toolkit::PicturePtr picture(std::string_view name) {
  // std::less<> lets find compare the string_view directly, without building a std::string.
  static std::map<std::string, toolkit::PicturePtr, std::less<>> decoded;
  if (auto at = decoded.find(name); at != decoded.end()) return at->second;

  const auto bytes = assets::find(assets::pictures, name);
  // This text stands when no bytes are found, since no decoder then runs to replace it.
  std::string error = "not built into the game";
  toolkit::PicturePtr out;
  if (!bytes.empty())
    out = name == assets::window_icon_name ? platform::codec::decode_icon(bytes, &error)
                                           : platform::codec::decode_picture(bytes, &error);
  if (!out) {
    std::fprintf(stderr, "odnushka: picture %.*s: %s\n", int(name.size()), name.data(), error.c_str());
    return nullptr;  // not cached: each screen built with it says so again
  }
  decoded.emplace(std::string(name), out);
  return out;
}

toolkit::PictureSource picture_source() {
  return [](std::string_view name) { return picture(name); };
}

}  // namespace odnushka::app

#pragma once
// Text on SDL2_ttf with fonts the program hands over as bytes. Each font is opened once per size
// and each line drawn once: later draws blend a kept coverage mask.

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/font.h"
#include "toolkit/render/compositor.h"

namespace platform::text {

class TtfTextEngine final : public toolkit::render::TextEngine {
 public:
  // Throws std::runtime_error if SDL2_ttf cannot start or a named font has no bytes.
  explicit TtfTextEngine(toolkit::FontFiles files);
  ~TtfTextEngine() override;
  TtfTextEngine(const TtfTextEngine&) = delete;
  TtfTextEngine& operator=(const TtfTextEngine&) = delete;

  int line_height(const toolkit::Font& font, int scale) override;
  int text_width(const toolkit::Font& font, std::string_view utf8, int scale) override;
  void draw_line(const toolkit::render::PixelView& target, const toolkit::PixelRect& clip, int x, int y,
                 const toolkit::Font& font, std::string_view utf8, toolkit::Rgb colour, int scale) override;

 private:
  struct Face {
    TTF_Font* font = nullptr;  // shared with other faces of the same file and size
    int enlarge = 1;           // bitmap strikes are drawn at scale 1 and enlarged
    int style = 0;
    int height = 0;  // of a line, enlarged
    std::string id;  // prefix of this face's cache keys
  };
  struct Mask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
  };
  struct FaceUse {
    toolkit::Font font;
    int scale;
    Face* face;
  };

  Face* face(const toolkit::Font& font, int scale);
  TTF_Font* open(std::string_view file, int pixels, bool bitmap);
  const Mask* mask(Face& face, std::string_view utf8);

  toolkit::FontFiles files_;
  std::unordered_map<std::string, TTF_Font*> opened_;  // by file and size
  std::vector<std::unique_ptr<Face>> faces_;
  std::vector<FaceUse> uses_;  // few fonts, so a short list beats a map
  std::unordered_map<std::string, Mask> masks_;
  std::unordered_map<std::string, int> widths_;
  std::string key_;  // scratch for cache keys
};

}  // namespace platform::text

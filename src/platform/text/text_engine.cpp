/*
 * Measures and draws lines of UTF-8 text through SDL2_ttf, with fonts held as bytes. A font and
 * scale are first resolved to a face, which opens its file at the chosen size or finds it already
 * open. Widths and coverage masks are then looked up under the face's id followed by the text, and
 * made on a miss. The wanted colour enters only when a mask is blended, so one mask serves any
 * colour. Measuring changes the caches and the scratch key just as drawing does, so calls must not
 * overlap.
 */
#include "text_engine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace platform::text {
namespace {

constexpr std::size_t cache_limit = 4096;  // captions change rarely; this only guards against a runaway

// The 1 hands the SDL_RWops to SDL2_ttf, which frees it with the font, or at once if opening
// fails.
TTF_Font* open_at(std::span<const unsigned char> bytes, int size) {
  // The bytes are built in and live as long as the program, as SDL2_ttf needs.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return nullptr;
  // At 72 dots per inch the size is in pixels, which keeps fractional points exact.
  return TTF_OpenFontDPIRW(rw, 1, size, 72, 72);
}

}  // namespace

TtfTextEngine::TtfTextEngine(toolkit::FontFiles files) : files_(std::move(files)) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
  for (std::string_view name : files_.names)
    if (files_.bytes(name).empty()) {
      // A constructor that throws gets no destructor call, so the library is shut down here.
      TTF_Quit();
      throw std::runtime_error("the font " + std::string(name) + " is not built in");
    }
}

TtfTextEngine::~TtfTextEngine() {
  for (auto& [key, font] : opened_)
    if (font) TTF_CloseFont(font);
  // Must follow the closing of the fonts, which need the library still running.
  TTF_Quit();
}

TTF_Font* TtfTextEngine::open(std::string_view file, int pixels, bool bitmap) {
  const std::string key = std::string(file) + '/' + std::to_string(pixels);
  if (auto it = opened_.find(key); it != opened_.end()) return it->second;
  const auto bytes = files_.bytes(file);
  TTF_Font* font = nullptr;
  if (!bitmap) {
    font = open_at(bytes, pixels);
  } else {
    // A strike font takes the size as the number of its strike; pick the one
    // whose cell is as tall as wanted.
    int best = 0, previous = -1;
    // With strikes 12, 16 and 20 pixels tall and 16 wanted, the first is taken, the second
    // replaces it (0 off against 4) and the third is closed. On a tie the earlier strike stays.
    for (int strike = 0; strike < 8; ++strike) {
      TTF_Font* candidate = open_at(bytes, strike);
      if (!candidate) break;
      const int h = TTF_FontHeight(candidate);
      if (h == previous) {  // past the last strike, the last one comes again
        TTF_CloseFont(candidate);
        break;
      }
      previous = h;
      if (!font || std::abs(h - pixels) < std::abs(best - pixels)) {
        if (font) TTF_CloseFont(font);
        font = candidate, best = h;
      } else {
        TTF_CloseFont(candidate);
      }
    }
  }
  if (!font)
    std::fprintf(stderr, "odnushka: cannot open the font %s at %d px: %s\n", key.c_str(), pixels, TTF_GetError());
  // Strikes need the mono target: with light or no hinting the shaper takes
  // advances from the outline metrics, narrower than the bitmaps drawn.
  else
    TTF_SetFontHinting(font, bitmap ? TTF_HINTING_MONO : TTF_HINTING_LIGHT);
  // A failed open is kept as null, so it is reported once per file and size and not tried again.
  opened_[key] = font;
  return font;
}

// Fonts that resolve to the same file, size and style get separate faces but equal ids, so they
// share cached widths and masks. Each face sits behind a unique_ptr, so the raw pointers in uses_
// hold while faces_ grows.
TtfTextEngine::Face* TtfTextEngine::face(const toolkit::Font& font, int scale) {
  for (const FaceUse& use : uses_)
    if (use.scale == scale && use.font == font) return use.face;
  const toolkit::FontChoice choice = files_.choose(font, scale);
  const int pixels = choice.pixels;
  auto f = std::make_unique<Face>();
  f->font = open(choice.file, pixels, choice.bitmap);
  f->enlarge = choice.bitmap ? scale : 1;
  f->style = choice.synthetic_bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  f->height = f->font ? TTF_FontHeight(f->font) * f->enlarge : 0;
  f->id = std::string(choice.file) + '/' + std::to_string(pixels) + 'x' + std::to_string(f->enlarge) + '/' +
          std::to_string(f->style) + '|';
  Face* raw = f.get();
  faces_.push_back(std::move(f));
  uses_.push_back({font, scale, raw});
  return raw;
}

int TtfTextEngine::line_height(const toolkit::Font& font, int scale) { return face(font, scale)->height; }

int TtfTextEngine::text_width(const toolkit::Font& font, std::string_view utf8, int scale) {
  Face* f = face(font, scale);
  if (!f->font || utf8.empty()) return 0;
  key_.assign(f->id).append(utf8);
  if (auto it = widths_.find(key_); it != widths_.end()) return it->second;
  int w = 0, h = 0;
  // The TTF_Font may be shared with a face of another style, so the style is set before each use.
  TTF_SetFontStyle(f->font, f->style);
  if (TTF_SizeUTF8(f->font, std::string(utf8).c_str(), &w, &h) != 0) w = 0;
  if (widths_.size() >= cache_limit) widths_.clear();
  return widths_[key_] = w * f->enlarge;
}

const TtfTextEngine::Mask* TtfTextEngine::mask(Face& f, std::string_view utf8) {
  key_.assign(f.id).append(utf8);
  if (auto it = masks_.find(key_); it != masks_.end()) return &it->second;
  // Clearing has to come before the insert, or it would destroy the entry m refers to. It also
  // ends masks returned earlier, so a caller must finish with one before asking for the next.
  if (masks_.size() >= cache_limit) masks_.clear();
  Mask& m = masks_[key_];
  TTF_SetFontStyle(f.font, f.style);
  // Shaded onto black in white gives one palette index per pixel whose red is the coverage.
  SDL_Surface* s = TTF_RenderUTF8_Shaded(f.font, std::string(utf8).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255});
  // The empty mask stays cached, so a line that failed to render draws nothing.
  if (!s) return &m;
  if (s->format->BytesPerPixel == 1 && s->format->palette && SDL_LockSurface(s) == 0) {
    const int e = f.enlarge;
    m.width = s->w * e;
    m.height = s->h * e;
    m.coverage.resize(std::size_t(m.width) * m.height);
    const SDL_Color* palette = s->format->palette->colors;
    const int colours = s->format->palette->ncolors;
    for (int y = 0; y < m.height; ++y) {
      // Each surface pixel becomes an e by e block: with e = 2, columns 0 and 1 both read surface
      // column 0. Rows step by the pitch, which may exceed the width.
      const auto* row = static_cast<const std::uint8_t*>(s->pixels) + std::ptrdiff_t(y / e) * s->pitch;
      for (int x = 0; x < m.width; ++x) {
        const int index = row[x / e];
        m.coverage[std::size_t(y) * m.width + x] = index < colours ? palette[index].r : 0;
      }
    }
    SDL_UnlockSurface(s);
  }
  SDL_FreeSurface(s);
  return &m;
}

void TtfTextEngine::draw_line(const toolkit::render::PixelView& target, const toolkit::PixelRect& clip, int x, int y,
                              const toolkit::Font& font, std::string_view utf8, toolkit::Rgb colour, int scale) {
  Face* f = face(font, scale);
  if (!f->font || utf8.empty()) return;
  const Mask* m = mask(*f, utf8);
  const toolkit::PixelRect r =
      clip.intersect({0, 0, target.width, target.height}).intersect({x, y, x + m->width, y + m->height});
  const int cr = (colour >> 16) & 0xFF, cg = (colour >> 8) & 0xFF, cb = colour & 0xFF;
  for (int py = r.y0; py < r.y1; ++py) {
    // Starts at the first visible mask column: a line at x = -3 clipped to r.x0 = 0 begins at
    // column 3.
    const std::uint8_t* cov = &m->coverage[std::size_t(py - y) * m->width + (r.x0 - x)];
    std::uint32_t* out = &target.at(r.x0, py);
    for (int px = r.x0; px < r.x1; ++px, ++cov, ++out) {
      const int a = *cov;
      if (a == 0) continue;
      if (a == 255) {
        *out = colour;
        continue;
      }
      const int d = int(*out), dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
      // Adding 127 rounds to the nearest value: 200 over 100 at coverage 127 is 38200 / 255 =
      // 149.8, which gives 150.
      auto mix = [a](int c, int under) { return (c * a + under * (255 - a) + 127) / 255; };
      *out = std::uint32_t(mix(cr, dr) << 16 | mix(cg, dg) << 8 | mix(cb, db));
    }
  }
}

}  // namespace platform::text

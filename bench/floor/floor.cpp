// The floor for the game's start-up figures: the least an SDL2 program does to
// show what the game's first frame shows, a 553 x 447 indexed picture and a
// line of Cyrillic text in a borderless 800 x 600 window, and then it exits.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 800, 600, SDL_WINDOW_BORDERLESS);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  SDL_Surface* picture = IMG_Load(FLOOR_PICTURE);
  TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFontDPI(FLOOR_FONT, 8, 96, 96) : nullptr;
  if (!surface || !picture || !font) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Помощь: подойдите к предмету и нажмите Enter", {255, 255, 0, 255});
  SDL_FillRect(surface, nullptr, 0);
  SDL_Rect at{24, 24, 0, 0};
  SDL_BlitSurface(picture, nullptr, surface, &at);
  SDL_Rect text_at{616, 208, 0, 0};
  if (line) SDL_BlitSurface(line, nullptr, surface, &text_at);
  SDL_UpdateWindowSurface(window);
  SDL_FreeSurface(line);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_FreeSurface(picture);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

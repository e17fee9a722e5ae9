// What the game costs between two events: drawing a whole screen, drawing
// what one decay tick changed, and a day of ticking timers.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/embedded_pictures.h"
#include "assets/fonts.h"
#include "game/setup.h"
#include "game/shell/screen_names.h"
#include "platform/headless/headless_driver.h"
#include "platform/text/text_engine.h"
#include "toolkit/application.h"
#include "toolkit/render/compositor.h"

namespace {

using toolkit::render::PixelBuffer;

constexpr int layout_width = 800, layout_height = 600;  // 12000 x 9000 twips at scale 1

struct Game {
  toolkit::Application app{odnushka::app::picture_source()};
  platform::headless::HeadlessDriver driver{app};
  Game() {
    odnushka::define_screens(app);
    odnushka::start(app);
  }
  toolkit::Screen& room() { return app.get(odnushka::shell::room_screen); }
};

platform::text::TtfTextEngine& text() {
  static platform::text::TtfTextEngine engine{odnushka::assets::font_files()};
  return engine;
}

// Draws what changed since the last draw, as the window loop does.
void draw_damage(toolkit::Screen& screen, PixelBuffer& pixels) {
  const toolkit::PixelRect whole{0, 0, pixels.width, pixels.height};
  for (const auto& p : toolkit::render::damaged_pixels(screen.take_damage(), 1, whole))
    toolkit::render::compose(screen, pixels.view(), 1, p, text());
}

void compose_full_room_screen(benchmark::State& state) {
  Game game;
  PixelBuffer pixels(layout_width, layout_height);
  const toolkit::PixelRect whole{0, 0, layout_width, layout_height};
  toolkit::render::compose(game.room(), pixels.view(), 1, whole,
                           text());  // fonts and caches warm, as after the first frame
  for (auto _ : state) {
    toolkit::render::compose(game.room(), pixels.view(), 1, whole, text());
    benchmark::DoNotOptimize(pixels.pixels.data());
  }
}
BENCHMARK(compose_full_room_screen)->Unit(benchmark::kMillisecond);

// One need bar 5 twips shorter, drawn where it changed.
void one_bar_shorter(benchmark::State& state) {
  Game game;
  PixelBuffer pixels(layout_width, layout_height);
  draw_damage(game.room(), pixels);
  toolkit::Shape& bar = game.room().shape("Shape5");
  for (auto _ : state) {
    bar.set_width(bar.width() > 5 ? bar.width() - 5 : 1000);
    draw_damage(game.room(), pixels);
    benchmark::DoNotOptimize(pixels.pixels.data());
  }
}
BENCHMARK(one_bar_shorter)->Unit(benchmark::kMicrosecond);

// A whole second of the game: its three decay ticks, then their redraw.
void one_second_of_play(benchmark::State& state) {
  auto game = std::make_unique<Game>();
  PixelBuffer pixels(layout_width, layout_height);
  draw_damage(game->room(), pixels);
  int seconds = 0;
  for (auto _ : state) {
    if (++seconds == 200) {  // the bars are nearly empty: start a fresh game
      state.PauseTiming();
      game = std::make_unique<Game>();
      draw_damage(game->room(), pixels);
      seconds = 0;
      state.ResumeTiming();
    }
    game->driver.advance(1000);
    draw_damage(game->room(), pixels);
    benchmark::DoNotOptimize(pixels.pixels.data());
  }
}
BENCHMARK(one_second_of_play)->Unit(benchmark::kMicrosecond);

// Every timer the game has, ticking for a day: the room's decay and both
// recovery timers, the hidden fridge's decay and money check, the computer's
// decay.
void day_of_timers(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Game game;
    game.app.show(odnushka::shell::fridge_screen);
    game.app.hide(odnushka::shell::fridge_screen);
    game.app.show(odnushka::shell::computer_screen);
    game.room().timer("Timer4").set_enabled(true);
    game.room().timer("Timer5").set_enabled(true);
    state.ResumeTiming();
    game.driver.advance(24 * 60 * 60 * 1000);
    benchmark::DoNotOptimize(game.room().shape("Shape5").width());
  }
}
BENCHMARK(day_of_timers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

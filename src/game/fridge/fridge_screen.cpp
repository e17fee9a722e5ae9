/*
 * Builds the fridge screen from a table of food pieces: the design makes one image per entry, and
 * bind walks the same table to make each piece edible and to bring them all back on a refill. The
 * widgets themselves hold the state: a piece is eaten when its image is invisible, hunger is the
 * width of Shape5, and money is the number in a label's caption. Values come in from the room on
 * load and go back to it on leaving.
 */
#include "fridge_screen.h"

#include <algorithm>
#include <string>

#include "game/shell/money.h"
#include "game/shell/screen_names.h"
#include "game/shell/status_panel.h"
#include "toolkit/application.h"

namespace odnushka::fridge {
namespace {

using toolkit::WidgetKind;
using toolkit::WidgetRow;

struct Food {
  const char* picture;
  float width, height;
};
// Sizes are in twips and match the pictures at 15 to a pixel: a sandwich of 900 x 630 is 60 x 42
// pixels.
constexpr Food sandwich{"food-sandwich", 900, 630}, sausage{"food-sausage", 1770, 1035},
    banana{"food-banana", 660, 1095}, beer{"food-beer", 675, 1470};

struct Placed {
  // Gives the widget its name, Image2 to Image33; Image1 is the fridge interior.
  int number;
  Food food;
  float left, top;
};

// Front first: where pieces overlap, the one higher in the list is on top.
constexpr Placed shelves[] = {
    {33, sandwich, 5640, 2400}, {32, sandwich, 3720, 6480}, {31, sandwich, 3360, 6360}, {30, sandwich, 4800, 3240},
    {29, sausage, 4200, 6120},  {28, sausage, 2040, 3000},  {27, banana, 5400, 4680},   {26, banana, 4200, 2880},
    {25, banana, 5520, 2880},   {24, banana, 6000, 2880},   {23, sandwich, 2040, 1320}, {22, banana, 3000, 960},
    {21, sandwich, 4320, 5040}, {20, sandwich, 5880, 5160}, {19, sausage, 5160, 960},   {18, sausage, 4320, 960},
    {17, sausage, 3480, 960},   {16, sausage, 4920, 4560},  {15, banana, 2760, 6000},   {14, banana, 2400, 6000},
    {13, banana, 2040, 6000},   {12, banana, 1800, 6000},   {11, sandwich, 3600, 2400}, {10, sandwich, 2760, 2400},
    {9, sandwich, 2280, 2400},  {8, sandwich, 1920, 2400},  {7, beer, 3120, 4320},      {6, beer, 3720, 4080},
    {5, beer, 2520, 4320},      {4, beer, 2880, 4080},      {3, beer, 1920, 4320},      {2, beer, 2160, 4080},
};

std::string food_name(int number) { return "Image" + std::to_string(number); }

void bind(toolkit::Screen& screen, toolkit::Application& app) {
  shell::bind_status_panel(screen);
  toolkit::Shape* hunger = &screen.shape("Shape5");
  toolkit::Label* money = &screen.label("Label6");
  toolkit::CommandButton* refill = &screen.button("Command1");

  for (const auto& p : shelves) {
    toolkit::Image* piece = &screen.image(food_name(p.number));
    // An invisible piece takes no more clicks, so each feeds once per refill. The bar gains 200
    // and is then cut to the cap: 700 becomes 900, but 850 goes to 1050 and back to 1000.
    piece->on_click = [piece, hunger] {
      piece->set_visible(false);
      hunger->set_width(hunger->width() + 200);
      if (hunger->width() > hunger_cap) hunger->set_width(hunger_cap);
    };
  }
  // The refill never looks at the money; the money check is the only guard.
  refill->on_click = [&screen, money] {
    // Pieces still on the shelves are set visible again too, so the price is the same however few
    // were eaten.
    for (const auto& p : shelves) screen.image(food_name(p.number)).set_visible(true);
    money->set_caption(shell::money_text(shell::read_money(money->caption()) - refill_price));
  };
  // Exactly 300 still buys a refill. After one bought with 500, 200 is left and the next tick
  // disables the button; nothing here enables it again.
  screen.timer("Timer4").on_timer = [money, refill] {
    if (shell::read_money(money->caption()) < refill_price) refill->set_enabled(false);
  };
  // The fridge is hidden, not destroyed, so its widgets stay available to the hand-over.
  auto leave = [&app] {
    app.hide(shell::fridge_screen);
    shell::hand_over(app.get(shell::fridge_screen), app.get(shell::room_screen));
  };
  screen.button("Command2").on_click = leave;
  screen.on_close_request = leave;
  screen.on_load = [&app, &screen] { shell::hand_over(app.get(shell::room_screen), screen); };
}

}  // namespace

toolkit::ScreenDesign fridge_design() {
  toolkit::ScreenDesign d;
  d.name = shell::fridge_screen;
  d.title = "Form2";
  d.area = {0, 0, 12000, 9000};
  d.timers = {{"Timer4", 100, true}};
  for (auto& t : shell::panel_timers()) d.timers.push_back(t);
  d.widgets = {
      {"Command2", WidgetKind::button, 9720, 4200, 975, 495, {.caption = "ОК", .tab_index = 1}},
      {"Command1",
       WidgetKind::button,
       9000,
       3360,
       2655,
       495,
       {.caption = "Заполнить холодильник -- 300$", .tab_index = 0}},
      {"Label1",
       WidgetKind::label,
       9120,
       2880,
       1815,
       375,
       {.caption = "Холодильник:",
        .fore = toolkit::colors::yellow,
        .back_style = 0,
        .font = {"MS Sans Serif", 12, false}}},
  };
  // Food is added before the interior picture, keeping it in front, and in table order, which
  // decides how pieces overlap.
  for (const auto& p : shelves)
    d.widgets.push_back({food_name(p.number),
                         WidgetKind::image,
                         p.left,
                         p.top,
                         p.food.width,
                         p.food.height,
                         {.picture = p.food.picture}});
  shell::add_panel_around(d.widgets,
                          {"Image1", WidgetKind::image, 360, 360, 8295, 6705, {.picture = "fridge-interior"}});
  d.bind = bind;
  return d;
}

}  // namespace odnushka::fridge

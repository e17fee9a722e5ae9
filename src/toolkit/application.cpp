#include "application.h"

#include <algorithm>
#include <stdexcept>

namespace toolkit {

Application::Application(const Clock& clock, PictureSource pictures)
    : scheduler_(clock), pictures_(std::move(pictures)) {}

void Application::define(ScreenDesign design) {
  const std::string name = design.name;
  slots_.emplace_back(name, Slot{std::move(design), nullptr});
}

Application::Slot& Application::slot(const std::string& name) {
  for (auto& [n, s] : slots_)
    if (n == name) return s;
  throw std::logic_error("no screen named " + name);
}

const Application::Slot& Application::slot(const std::string& name) const {
  return const_cast<Application*>(this)->slot(name);
}

const ScreenDesign& Application::design(const std::string& name) const { return slot(name).design; }

Screen* Application::find(const std::string& name) const { return slot(name).screen.get(); }

Screen& Application::get(const std::string& name) const {
  if (Screen* s = find(name)) return *s;
  throw std::logic_error("screen " + name + " does not exist");
}

std::vector<Screen*> Application::existing() const {
  std::vector<Screen*> out;
  for (const auto& [n, s] : slots_)
    if (s.screen) out.push_back(s.screen.get());
  return out;
}

Screen& Application::show(const std::string& name) {
  Slot& s = slot(name);
  if (!s.screen) {
    s.screen = build_screen(s.design, scheduler_, pictures_);
    if (s.design.bind) s.design.bind(*s.screen, *this);
    ++revision_;
    if (s.screen->on_load) s.screen->on_load();
  }
  Screen* screen = s.screen.get();
  screen->set_visible(true);
  activate(*screen);
  return *screen;
}

void Application::activate(Screen& screen) {
  if (!screen.visible()) return;
  if (active_ && active_ != &screen) active_->lose_keyboard();
  active_ = &screen;
  // Dialogs float above the full screens, so a message is never lost behind
  // the screen the player clicks.
  std::vector<Screen*> order = z_order_;
  std::erase(order, &screen);
  auto place = order.begin();
  if (screen.style() == WindowStyle::full_screen)
    while (place != order.end() && (*place)->style() == WindowStyle::dialog) ++place;
  order.insert(place, &screen);
  if (order == z_order_) return;
  z_order_ = std::move(order);
  ++revision_;
}

void Application::pass_keys_on() {
  active_ = nullptr;
  for (Screen* s : z_order_)
    if (s->style() == WindowStyle::full_screen) return void(active_ = s);
  if (!z_order_.empty()) active_ = z_order_.front();
}

void Application::hide(const std::string& name) {
  Screen* screen = find(name);
  if (!screen || !screen->visible()) return;
  screen->set_visible(false);
  std::erase(z_order_, screen);
  if (active_ == screen) pass_keys_on();
  ++revision_;
}

void Application::destroy(const std::string& name) {
  Slot& s = slot(name);
  if (!s.screen) return;
  hide(name);
  s.screen->stop_timers();
  graveyard_.push_back(std::move(s.screen));
  ++revision_;
}

}  // namespace toolkit

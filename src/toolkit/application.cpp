#include "application.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace toolkit {

Application::Application(PictureSource pictures) : scheduler_(clock_), pictures_(std::move(pictures)) {}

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

Screen* Application::find(const std::string& name) const { return slot(name).screen.get(); }

Screen* Application::find(ScreenId id) const {
  if (id == 0) return nullptr;
  for (const auto& [n, s] : slots_)
    if (s.screen && s.screen->id() == id) return s.screen.get();
  return nullptr;
}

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
    s.screen = build_screen(s.design, scheduler_, pictures_, ++last_id_);
    if (s.design.bind) s.design.bind(*s.screen, *this);
    if (s.screen->on_load) s.screen->on_load();
  }
  Screen* screen = s.screen.get();
  screen->set_visible(true);
  activate(*screen);
  shown_now_.push_back(screen->id());
  windows_changed_ = true;
  changed();
  return *screen;
}

void Application::activate(Screen& screen) {
  if (!screen.visible()) return;
  if (active_ && active_ != &screen) active_->lose_keyboard();
  if (active_ != &screen) windows_changed_ = true;
  active_ = &screen;
  // Dialogs float above the full screens, so a message is never lost behind
  // the screen the player clicks.
  const auto was = std::find(z_order_.begin(), z_order_.end(), &screen);
  const std::ptrdiff_t before = was - z_order_.begin();
  if (was != z_order_.end()) z_order_.erase(was);
  auto place = z_order_.begin();
  if (screen.style() == WindowStyle::full_screen)
    while (place != z_order_.end() && (*place)->style() == WindowStyle::dialog) ++place;
  if (place - z_order_.begin() != before) windows_changed_ = true;
  z_order_.insert(place, &screen);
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
  windows_changed_ = true;
  changed();
}

void Application::destroy(const std::string& name) {
  Slot& s = slot(name);
  if (!s.screen) return;
  hide(name);
  s.screen->stop_timers();
  graveyard_.push_back(std::move(s.screen));
  windows_changed_ = true;
  changed();
}

void Application::changed() {
  if (dispatching_) return;
  publish();
  graveyard_.clear();
}

void Application::dispatch(const Event& event) {
  if (ended_ || dispatching_) return;
  clock_.set(std::max(clock_.now_ms(), event.time));
  if (on_dispatch) on_dispatch(event);
  dispatching_ = true;
  if (event.kind == Event::Kind::timers)
    scheduler_.run_due();  // the most common event by far: the fridge checks the money ten times a second
  else
    route(event);
  dispatching_ = false;
  if (!ended_ && windows_changed_) publish();
  if (!graveyard_.empty()) graveyard_.clear();
}

void Application::route(const Event& e) {
  using Kind = Event::Kind;
  if (e.kind == Kind::key_down || e.kind == Kind::key_up) {
    // Keys go to the screen in front, whichever window they came through.
    if (!active_) return;
    if (e.kind == Kind::key_down)
      active_->key_down(e.key, e.repeat);
    else
      active_->key_up(e.key);
    return;
  }
  Screen* s = find(e.screen);
  if (!s) return;
  switch (e.kind) {
    case Kind::pointer_move:
      if (s->visible()) s->mouse_move(e.x, e.y);
      break;
    case Kind::pointer_down: {
      if (!s->visible()) break;
      activate(*s);  // a click brings its window forward, as a window manager does
      // A press where the screen did not hear the pointer last is first a move there.
      if (s->pointer() != std::make_pair(e.x, e.y)) s->mouse_move(e.x, e.y);
      if (!ended_ && s->visible()) s->mouse_down(e.x, e.y, std::max(1, e.clicks));
      break;
    }
    case Kind::pointer_up:
      if (s->visible()) s->mouse_up(e.x, e.y);
      break;
    case Kind::close_request:
      if (s->on_close_request) s->on_close_request();
      break;
    case Kind::focus_gained:
      // The player, through the window manager, brought another of our
      // windows forward: its screen comes in front and takes the keys.
      if (s->visible() && s != active_) activate(*s);
      break;
    case Kind::focus_lost:
      s->lose_keyboard();
      break;
    case Kind::moved:
      if (s->style() != WindowStyle::dialog) break;
      // A platform that draws the windows itself (one canvas) redraws where
      // the dialog was and where it is once it hears the event is over.
      if (s->area().left != float(e.x) || s->area().top != float(e.y)) windows_changed_ = true;
      s->set_position(float(e.x), float(e.y));
      break;
    default:
      break;
  }
}

void Application::observe(WindowObserver* observer) {
  observer_ = observer;
  published_ = {};
  windows_changed_ = true;
  publish();
}

void Application::publish() {
  // Most events (a timer's tick, a key the room takes) change no window.
  if (!observer_ || !windows_changed_) return;
  windows_changed_ = false;
  Published now;
  for (const auto& [n, s] : slots_)
    if (s.screen) now.screens.emplace_back(s.screen->id(), s.screen->visible());
  for (Screen* s : z_order_) now.order.push_back(s->id());
  now.active = active_ ? active_->id() : 0;

  auto find_in = [](const Published& p, ScreenId id) {
    return std::find_if(p.screens.begin(), p.screens.end(), [id](const auto& e) { return e.first == id; });
  };
  // Gone first, so a window made anew never meets the one it replaces.
  for (const auto& [id, shown] : published_.screens)
    if (find_in(now, id) == now.screens.end()) observer_->destroyed(id);
  for (const auto& [id, shown] : now.screens) {
    auto before = find_in(published_, id);
    if (before == published_.screens.end()) observer_->created(*find(id));
    const bool was_shown = before != published_.screens.end() && before->second;
    if (shown && !was_shown) observer_->shown(id);
    if (!shown && was_shown) observer_->hidden(id);
  }
  if (now.order != published_.order) observer_->restacked(now.order);
  if (now.active != published_.active) observer_->focused(now.active);
  for (ScreenId id : std::exchange(shown_now_, {}))
    if (const Screen* s = find(id); s && s->visible()) observer_->brought_forward(id);
  published_ = std::move(now);
  observer_->settled();
}

}  // namespace toolkit

#include "web_platform.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string_view>

#include "dom_keys.h"
#include "taps.h"
#include "toolkit/event_log.h"
#include "toolkit/render/desktop_compositor.h"

namespace platform::web {

namespace {

WebPlatform* the_platform = nullptr;

EM_JS(int, session_wanted, (), { return new URLSearchParams(location.search).has('record') ? 1 : 0; });

EM_JS(void, tell_page_game_ended, (), {
  if (Module.onGameEnded) Module.onGameEnded();
  window.dispatchEvent(new Event('odnushka-ended'));
});

EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* e, void*) {
  // The page cannot read Num Lock, but the keypad types digits only with it.
  const std::string_view typed = e->key;
  const bool num_lock =
      typed.size() == 1 && ((typed[0] >= '0' && typed[0] <= '9') || typed[0] == '.' || typed[0] == ',');
  const int code = key_code(e->code, num_lock);
  if (code == 0) return EM_FALSE;  // the browser's own keys keep working
  the_platform->key(type == EMSCRIPTEN_EVENT_KEYDOWN, code, e->repeat);
  return EM_TRUE;  // and the arrows and Enter never scroll the page
}

EM_BOOL on_blur(int, const EmscriptenFocusEvent*, void*) {
  the_platform->page_left();
  return EM_FALSE;
}

EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  the_platform->visibility(e->hidden);
  return EM_FALSE;
}

void on_timeout(void*) { the_platform->timer_due(); }

}  // namespace

WebPlatform::WebPlatform(toolkit::Application& app, toolkit::render::TextEngine& text)
    : app_(app),
      text_(text),
      desktop_(app),
      canvas_(desktop_.bounds().width(), desktop_.bounds().height()),
      started_at_(emscripten_get_now() - double(app.now())) {
  the_platform = this;
  if (session_wanted())
    app_.on_dispatch = [this](const toolkit::Event& e) { session_ += toolkit::event_line(e) + '\n'; };
}

std::int64_t WebPlatform::now() const { return std::int64_t(emscripten_get_now() - started_at_); }

void WebPlatform::start() {
  EmscriptenVisibilityChangeEvent visibility;
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = visibility.hidden;
  listen_to_pointer(desktop_.bounds().width(), desktop_.bounds().height());
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, on_key);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, on_key);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, on_blur);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, on_visibility);
  settle();
}

void WebPlatform::pointer(PointerKind kind, int x, int y, int slop) {
  if (stopped_) return;
  const std::int64_t t = now();
  switch (kind) {
    case PointerKind::move:
      desktop_.pointer_move(x, y, t);
      break;
    case PointerKind::down:
      desktop_.pointer_down(x, y, t, slop > 0 ? tap(x, y, t, slop) : 0);
      break;
    case PointerKind::up:
      desktop_.pointer_up(x, y, t);
      break;
  }
  settle();
}

// A finger's press is counted here, with a finger's slop; a mouse's by the
// desktop. Presses on a window's frame count no clicks.
int WebPlatform::tap(int x, int y, std::int64_t time, int slop) {
  const toolkit::desktop::Desktop::Hit h = desktop_.hit(x, y);
  if (!h.screen || h.part != toolkit::desktop::FramePart::inner) {
    last_tap_ = {};
    return 0;
  }
  const int n = count_taps(last_tap_, time, h.screen->id(), x, y, slop);
  last_tap_ = {.time = time, .screen = h.screen->id(), .x = x, .y = y, .clicks = n};
  return n;
}

void WebPlatform::key(bool down, int key, bool repeat) {
  if (stopped_) return;
  if (down)
    desktop_.key_down(key, repeat, now());
  else
    desktop_.key_up(key, now());
  settle();
}

void WebPlatform::page_left() {
  if (stopped_) return;
  if (const toolkit::Screen* s = app_.active())
    app_.dispatch({.kind = toolkit::Event::Kind::focus_lost, .time = now(), .screen = s->id()});
  settle();
}

void WebPlatform::visibility(bool hidden) {
  if (stopped_) return;
  hidden_ = hidden;
  settle();  // what changed while hidden is drawn now
}

// A timer may wake us a little early; the scheduler runs only what is due,
// and after a stall only once.
void WebPlatform::timer_due() {
  timeout_ = 0;
  timeout_for_ = -1;
  if (stopped_) return;
  const auto due = app_.scheduler().next_due();
  if (due && *due <= now()) desktop_.timers(now());
  settle();
}

void WebPlatform::settle() {
  if (app_.ended()) return stop();
  if (!hidden_) canvas_.present(toolkit::render::draw_damage(desktop_, canvas_.view(), text_));
  arm_timer();
}

void WebPlatform::arm_timer() {
  const auto due = app_.scheduler().next_due();
  if (due && *due == timeout_for_) return;
  if (timeout_) emscripten_clear_timeout(timeout_);
  timeout_ = 0;
  timeout_for_ = -1;
  if (!due) return;
  timeout_for_ = *due;
  timeout_ = emscripten_set_timeout(on_timeout, double(std::max<std::int64_t>(0, *due - now())), nullptr);
}

// Nothing runs on once the game is over: no timer, no listener.
void WebPlatform::stop() {
  if (stopped_) return;
  stopped_ = true;
  if (timeout_) emscripten_clear_timeout(timeout_);
  timeout_ = 0;
  stop_listening_to_pointer();
  emscripten_html5_remove_all_event_listeners();
  tell_page_game_ended();
}

}  // namespace platform::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void odnushka_pointer(int kind, int x, int y, int slop) {
  if (platform::web::the_platform) platform::web::the_platform->pointer(platform::web::PointerKind(kind), x, y, slop);
}

// The session so far, for the browser tests to replay natively.
EMSCRIPTEN_KEEPALIVE const char* odnushka_session() {
  return platform::web::the_platform ? platform::web::the_platform->session().c_str() : "";
}
}

/*
 * Turns an application's state into text that two games can be compared by, and feeds recorded
 * events back in to reach that state again. describe() goes through the screens with their widgets
 * and timers, then adds what belongs to the application as a whole. It relies on number() and
 * fingerprint() to make positions and pictures compare exactly.
 */
#include "session.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace support {

namespace {

// Seventeen significant digits tell any two different finite doubles apart, so a tiny drift in a
// position shows up; 0.1 prints as 0.10000000000000001.
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// FNV-1a over the pixels and the palette: the same picture, decoded anywhere.
std::string fingerprint(const toolkit::PicturePtr& p) {
  if (!p) return "none";
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (std::uint8_t px : p->pixels) mix(px);
  for (toolkit::Rgb c : p->palette) mix(c);
  mix(std::uint64_t(p->transparent + 1));
  std::ostringstream out;
  // The size stays outside the hash but is printed before it, so 2x3 and 3x2 pictures with equal
  // bytes still differ.
  out << p->width << 'x' << p->height << '#' << std::hex << h;
  return out.str();
}

}  // namespace

std::string describe(const toolkit::Application& app) {
  std::ostringstream out;
  for (const toolkit::Screen* s : app.existing()) {
    // The id is part of the text, so a replay matches only if it creates its screens in the same
    // order.
    out << s->name() << " id " << s->id() << (s->visible() ? " shown" : " hidden") << " at " << number(s->area().left)
        << ',' << number(s->area().top) << '\n';
    for (const auto& w : s->widgets()) {
      out << "  " << w->name() << ' ' << number(w->left()) << ',' << number(w->top()) << ' ' << number(w->width())
          << 'x' << number(w->height()) << (w->visible() ? "" : " hidden");
      if (const auto* image = dynamic_cast<const toolkit::Image*>(w.get()))
        out << " picture " << fingerprint(image->picture());
      if (const auto* label = dynamic_cast<const toolkit::Label*>(w.get()))
        out << " \"" << label->caption() << "\" colour " << label->fore_color();
      if (const auto* button = dynamic_cast<const toolkit::CommandButton*>(w.get()))
        out << (button->enabled() ? " enabled" : " disabled") << (s->focused_button() == button ? " focused" : "");
      out << '\n';
    }
    for (const auto& t : s->timers()) out << "  " << t->name() << (t->enabled() ? " on" : " off") << '\n';
  }
  out << "front to back:";
  for (const toolkit::Screen* s : app.front_to_back()) out << ' ' << s->name();
  out << "\nkeys to: " << (app.active() ? app.active()->name() : "none") << '\n';
  out << (app.ended() ? "ended\n" : "playing\n");
  return out.str();
}

void replay(toolkit::Application& app, const std::vector<toolkit::Event>& events) {
  // Each event carries its own time, so no driver is needed, but the recorded order must be kept.
  for (const toolkit::Event& e : events) app.dispatch(e);
}

}  // namespace support

/*
 * Keeps a list of pretend windows and writes each order given to them as a line of text in done,
 * so a test can compare whole sequences. Lookups by id or by title search windows_, and creating
 * and placing both go through land, which works out where the frame pushes the inner area.
 * Raising, keys, resizing, ties and full screen leave a line but change no window. No events are
 * sent from here: a test reads the state and passes the event on itself.
 */
#include "recording_windows.h"

#include <algorithm>
#include <stdexcept>

namespace support {

// The reference points into windows_, so it must not be kept across a create or destroy. An id
// already destroyed throws, which fails the test.
RecordingWindows::Window& RecordingWindows::window(NativeId id) {
  for (Window& w : windows_)
    if (w.id == id) return w;
  throw std::logic_error("no native window " + std::to_string(id));
}

// If two windows share a title, the one created first is found.
const RecordingWindows::Window& RecordingWindows::window(const std::string& title) const {
  for (const Window& w : windows_)
    if (w.title == title) return w;
  throw std::logic_error("no native window " + title);
}

RecordingWindows::NativeId RecordingWindows::id_of(const std::string& title) const { return window(title).id; }
RecordingWindows::Place RecordingWindows::at(const std::string& title) const { return window(title).at; }
bool RecordingWindows::shown(const std::string& title) const { return window(title).shown; }
// Writes nothing to done, as this is the player's act; the id lookup is there because the one by
// title is const.
void RecordingWindows::minimize(const std::string& title) { window(id_of(title)).minimized = true; }
void RecordingWindows::move(const std::string& title, Place to) { window(id_of(title)).at = to; }

void RecordingWindows::land(Window& w, Place asked) {
  // Creation lands even when moves are refused. A refused request is not counted either.
  if (refuses_moves && w.requests > 0) return;
  // With an offset of 4,22, asking for 127,128 lands at 131,150.
  Place offset;
  // The frame goes where the inner area was asked for at creation, and
  // after it too where the manager does not tell its size.
  if ((w.requests == 0 || !frame_told) && !frame_offsets.empty())
    offset = frame_offsets[std::min<std::size_t>(std::size_t(w.requests), frame_offsets.size() - 1)];
  ++w.requests;
  w.at = {asked.x + offset.x, asked.y + offset.y};
}

RecordingWindows::NativeId RecordingWindows::create(const platform::sdl::NewWindow& wanted, std::string&) {
  Window w{.id = next_++, .title = wanted.title, .dialog = wanted.dialog};
  // Must come before the push_back, which stores a copy: place and request count go in with it.
  land(w, wanted.at);
  done.push_back("create " + wanted.title);
  windows_.push_back(w);
  return w.id;
}

void RecordingWindows::destroy(NativeId id) {
  done.push_back("destroy " + window(id).title);
  std::erase_if(windows_, [id](const Window& w) { return w.id == id; });
}

void RecordingWindows::show(NativeId id) {
  Window& w = window(id);
  if (w.shown) return;  // as SDL does
  w.shown = true;
  done.push_back("show " + w.title);
}

void RecordingWindows::hide(NativeId id) {
  window(id).shown = false;
  done.push_back("hide " + window(id).title);
}

void RecordingWindows::raise(NativeId id, bool activate) {
  done.push_back((activate ? "activate " : "raise ") + window(id).title);
}

void RecordingWindows::give_keys(NativeId id) { done.push_back("keys " + window(id).title); }

void RecordingWindows::place(NativeId id, Place at) {
  Window& w = window(id);
  // Records the place asked for, even if land then refuses or shifts it.
  done.push_back("place " + w.title + " " + std::to_string(at.x) + "," + std::to_string(at.y));
  land(w, at);
}

void RecordingWindows::resize(NativeId id, int width, int height) {
  done.push_back("resize " + window(id).title + " " + std::to_string(width) + "x" + std::to_string(height));
}

RecordingWindows::Place RecordingWindows::where(NativeId id) { return window(id).at; }

bool RecordingWindows::minimized(NativeId id) { return window(id).minimized; }

void RecordingWindows::restore(NativeId id) {
  window(id).minimized = false;
  done.push_back("restore " + window(id).title);
}

void RecordingWindows::ask_for_full_screen(NativeId id) { done.push_back("full screen " + window(id).title); }

void RecordingWindows::take_full_screen_anew(NativeId id) { done.push_back("full screen anew " + window(id).title); }

void RecordingWindows::tie(NativeId dialog, NativeId screen, platform::sdl::DialogTie how) {
  done.push_back("tie " + window(dialog).title + " to " + window(screen).title +
                 (how == platform::sdl::DialogTie::group ? " by group" : ""));
}

}  // namespace support

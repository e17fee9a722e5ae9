// A pointer and a keyboard for a test on a wlroots compositor (sway) that
// has no input devices: they join the seat through the compositor's
// virtual-pointer and virtual-keyboard protocols, so clients see them as a
// hand's. Started before the game, they are in the seat when it starts.
//
// Run: virtual_input WIDTH HEIGHT, then lines on stdin:
//   move X Y    the pointer to X,Y of a WIDTH x HEIGHT output
//   click       the left button pressed and released
//   key NAME    a key pressed and released: Left, Right, Up, Down, Return
// Each line is answered "done" once the compositor has read it; "ready" comes
// first, once both devices are in the seat.

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

// The protocols' interfaces, as their requests go on the wire: only the
// requests, in their order; none has events.
extern const wl_interface virtual_pointer_interface, virtual_keyboard_interface;
const wl_interface* no_types[] = {nullptr, nullptr, nullptr, nullptr, nullptr};

const wl_interface* create_pointer_types[] = {&wl_seat_interface, &virtual_pointer_interface};
const wl_message pointer_manager_requests[] = {{"create_virtual_pointer", "?on", create_pointer_types},
                                               {"destroy", "", nullptr}};
const wl_interface pointer_manager_interface = {"zwlr_virtual_pointer_manager_v1", 1, 2,
                                                pointer_manager_requests,          0, nullptr};
const wl_message pointer_requests[] = {
    {"motion", "uff", no_types},   {"motion_absolute", "uuuuu", no_types},
    {"button", "uuu", no_types},   {"axis", "uuf", no_types},
    {"frame", "", no_types},       {"axis_source", "u", no_types},
    {"axis_stop", "uu", no_types}, {"axis_discrete", "uufi", no_types},
    {"destroy", "", no_types},
};
const wl_interface virtual_pointer_interface = {"zwlr_virtual_pointer_v1", 1, 9, pointer_requests, 0, nullptr};
enum PointerRequest : std::uint32_t { motion_absolute = 1, button = 2, frame = 4 };

const wl_interface* create_keyboard_types[] = {&wl_seat_interface, &virtual_keyboard_interface};
const wl_message keyboard_manager_requests[] = {{"create_virtual_keyboard", "on", create_keyboard_types}};
const wl_interface keyboard_manager_interface = {"zwp_virtual_keyboard_manager_v1", 1, 1,
                                                 keyboard_manager_requests,         0, nullptr};
const wl_message keyboard_requests[] = {
    {"keymap", "uhu", no_types}, {"key", "uuu", no_types}, {"modifiers", "uuuu", no_types}, {"destroy", "", no_types}};
const wl_interface virtual_keyboard_interface = {"zwp_virtual_keyboard_v1", 1, 4, keyboard_requests, 0, nullptr};
enum KeyboardRequest : std::uint32_t { keymap = 0, key = 1 };

constexpr std::uint32_t left_button = 0x110;  // BTN_LEFT
// Linux input key codes.
const std::map<std::string, std::uint32_t> keys = {
    {"Left", 105}, {"Right", 106}, {"Up", 103}, {"Down", 108}, {"Return", 28}};

struct Globals {
  wl_proxy* pointers = nullptr;
  wl_proxy* keyboards = nullptr;
  wl_seat* seat = nullptr;
};

void note_global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* g = static_cast<Globals*>(data);
  if (std::strcmp(interface, pointer_manager_interface.name) == 0)
    g->pointers = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &pointer_manager_interface, 1));
  else if (std::strcmp(interface, keyboard_manager_interface.name) == 0)
    g->keyboards = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &keyboard_manager_interface, 1));
  else if (std::strcmp(interface, "wl_seat") == 0 && !g->seat)
    g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}
void forget_global(void*, wl_registry*, uint32_t) {}

// A keyboard needs a keymap before its keys: the default one, in a file the
// compositor maps.
bool give_keymap(wl_proxy* keyboard) {
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  xkb_keymap* map = context ? xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
  char* text = map ? xkb_keymap_get_as_string(map, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
  bool given = false;
  if (text) {
    const std::size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd >= 0 && write(fd, text, size) == ssize_t(size)) {
      wl_proxy_marshal(keyboard, keymap, std::uint32_t(XKB_KEYMAP_FORMAT_TEXT_V1), fd, std::uint32_t(size));
      given = true;
    }
    if (fd >= 0) close(fd);
    std::free(text);
  }
  if (map) xkb_keymap_unref(map);
  if (context) xkb_context_unref(context);
  return given;
}

int fail(const char* why) {
  std::fprintf(stderr, "virtual_input: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: virtual_input WIDTH HEIGHT\n");
    return 2;
  }
  const auto width = std::uint32_t(std::atoi(argv[1])), height = std::uint32_t(std::atoi(argv[2]));
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return fail("no Wayland compositor to connect to");
  Globals g;
  static const wl_registry_listener listener{note_global, forget_global};
  wl_registry_add_listener(wl_display_get_registry(display), &listener, &g);
  wl_display_roundtrip(display);
  if (!g.pointers || !g.keyboards || !g.seat) return fail("the compositor offers no virtual pointers or keyboards");
  auto* pointer = wl_proxy_marshal_constructor(g.pointers, 0, &virtual_pointer_interface, nullptr, nullptr);
  auto* keyboard = wl_proxy_marshal_constructor(g.keyboards, 0, &virtual_keyboard_interface, g.seat, nullptr);
  if (!give_keymap(keyboard)) return fail("no keymap for the keyboard");
  std::uint32_t time = 0;
  auto answer = [&](const char* word) {
    if (wl_display_roundtrip(display) < 0) return false;
    std::cout << word << std::endl;
    return true;
  };
  if (!answer("ready")) return fail("the compositor went away");
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string command, name;
    words >> command;
    if (command == "move") {
      std::uint32_t x = 0, y = 0;
      words >> x >> y;
      wl_proxy_marshal(pointer, motion_absolute, time += 10, x, y, width, height);
      wl_proxy_marshal(pointer, frame);
    } else if (command == "click") {
      for (std::uint32_t pressed : {1u, 0u}) {
        wl_proxy_marshal(pointer, button, time += 10, left_button, pressed);
        wl_proxy_marshal(pointer, frame);
      }
    } else if (command == "key" && (words >> name) && keys.contains(name)) {
      for (std::uint32_t pressed : {1u, 0u}) wl_proxy_marshal(keyboard, key, time += 10, keys.at(name), pressed);
    } else {
      std::fprintf(stderr, "virtual_input: no such command: %s\n", line.c_str());
      return 2;
    }
    if (!answer("done")) return fail("the compositor went away");
  }
  wl_display_disconnect(display);
  return 0;
}

// A pointer and a keyboard for a test on a wlroots compositor (sway) that has
// no input devices: they join the seat through the compositor's virtual-
// pointer and virtual-keyboard protocols, so clients see them as a hand's.
// The keyboard is made first and given a whole US keymap, as a real one
// brings, before any key is pressed.
//
// Run: virtual_input WIDTH HEIGHT, then lines on stdin:
//   move X Y    the pointer to X,Y of a WIDTH x HEIGHT output
//   click       the left button pressed and released
//   key NAME    a key pressed and released: Left, Right, Up, Down or Return
// Each line is answered "done" once the compositor has read it.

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
const wl_interface* no_types[] = {nullptr, nullptr, nullptr, nullptr, nullptr};

extern const wl_interface virtual_pointer_interface;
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
constexpr std::uint32_t left_button = 0x110;  // BTN_LEFT

extern const wl_interface virtual_keyboard_interface;
const wl_interface* create_keyboard_types[] = {&wl_seat_interface, &virtual_keyboard_interface};
const wl_message keyboard_manager_requests[] = {{"create_virtual_keyboard", "on", create_keyboard_types}};
const wl_interface keyboard_manager_interface = {"zwp_virtual_keyboard_manager_v1", 1, 1,
                                                 keyboard_manager_requests,         0, nullptr};
const wl_message keyboard_requests[] = {
    {"keymap", "uhu", no_types},
    {"key", "uuu", no_types},
    {"modifiers", "uuuu", no_types},
    {"destroy", "", no_types},
};
const wl_interface virtual_keyboard_interface = {"zwp_virtual_keyboard_v1", 1, 4, keyboard_requests, 0, nullptr};
enum KeyboardRequest : std::uint32_t { keymap = 0, key = 1, modifiers = 2 };
constexpr std::uint32_t keymap_format_xkb_v1 = 1;

// Linux input codes of the keys the game hears.
const std::map<std::string, std::uint32_t> key_codes = {
    {"Left", 105}, {"Right", 106}, {"Up", 103}, {"Down", 108}, {"Return", 28}};

wl_proxy *pointer_manager = nullptr, *keyboard_manager = nullptr;
wl_seat* seat = nullptr;

void note_global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  if (std::strcmp(interface, pointer_manager_interface.name) == 0)
    pointer_manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &pointer_manager_interface, 1));
  else if (std::strcmp(interface, keyboard_manager_interface.name) == 0)
    keyboard_manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &keyboard_manager_interface, 1));
  else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
    seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}
void forget_global(void*, wl_registry*, uint32_t) {}

// The US keymap, as text in a file the compositor reads: its fd, its size.
bool us_keymap(int& fd, std::uint32_t& size) {
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  const xkb_rule_names names{.rules = "evdev", .model = "pc105", .layout = "us", .variant = "", .options = ""};
  xkb_keymap* compiled = context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
  char* text = compiled ? xkb_keymap_get_as_string(compiled, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
  bool made = false;
  if (text) {
    size = std::uint32_t(std::strlen(text) + 1);
    fd = memfd_create("keymap", MFD_CLOEXEC);
    made = fd >= 0 && write(fd, text, size) == ssize_t(size);
  }
  std::free(text);
  xkb_keymap_unref(compiled);
  xkb_context_unref(context);
  return made;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: virtual_input WIDTH HEIGHT\n");
    return 2;
  }
  const auto width = std::uint32_t(std::atoi(argv[1])), height = std::uint32_t(std::atoi(argv[2]));
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "virtual_input: no Wayland compositor to connect to\n");
    return 1;
  }
  static const wl_registry_listener listener{note_global, forget_global};
  wl_registry_add_listener(wl_display_get_registry(display), &listener, nullptr);
  wl_display_roundtrip(display);
  if (!pointer_manager || !keyboard_manager || !seat) {
    std::fprintf(stderr, "virtual_input: the compositor offers no virtual pointers and keyboards, or no seat\n");
    return 1;
  }
  int keymap_fd = -1;
  std::uint32_t keymap_size = 0;
  if (!us_keymap(keymap_fd, keymap_size)) {
    std::fprintf(stderr, "virtual_input: no US keymap (is xkb-data installed?)\n");
    return 1;
  }
  auto* keyboard = wl_proxy_marshal_constructor(keyboard_manager, 0, &virtual_keyboard_interface, seat, nullptr);
  wl_proxy_marshal(keyboard, keymap, keymap_format_xkb_v1, keymap_fd, keymap_size);
  wl_proxy_marshal(keyboard, modifiers, 0u, 0u, 0u, 0u);
  close(keymap_fd);
  auto* pointer = wl_proxy_marshal_constructor(pointer_manager, 0, &virtual_pointer_interface, seat, nullptr);
  if (wl_display_roundtrip(display) < 0) {
    std::fprintf(stderr, "virtual_input: the compositor refused the devices\n");
    return 1;
  }
  std::uint32_t time = 0;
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
    } else if (command == "key" && (words >> name) && key_codes.count(name)) {
      for (std::uint32_t pressed : {1u, 0u}) wl_proxy_marshal(keyboard, key, time += 10, key_codes.at(name), pressed);
    } else {
      std::fprintf(stderr, "virtual_input: no such command: %s\n", line.c_str());
      return 2;
    }
    if (wl_display_roundtrip(display) < 0) {
      std::fprintf(stderr, "virtual_input: the compositor went away\n");
      return 1;
    }
    std::cout << "done" << std::endl;
  }
  wl_display_disconnect(display);
  return 0;
}

// A pointer for a test on a wlroots compositor (sway) that has no input
// devices: it joins the seat through the compositor's virtual-pointer
// protocol, so clients see a pointer as from a hand.
//
// Run: virtual_pointer WIDTH HEIGHT, then lines on stdin:
//   move X Y    the pointer to X,Y of a WIDTH x HEIGHT output
//   click       the left button pressed and released
// Each line is answered "done" once the compositor has read it.

#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The protocol's two interfaces, as its requests go on the wire: only the
// requests, in their order; neither has events.
extern const wl_interface virtual_pointer_interface;
const wl_interface* create_types[] = {&wl_seat_interface, &virtual_pointer_interface};
const wl_message manager_requests[] = {{"create_virtual_pointer", "?on", create_types}, {"destroy", "", nullptr}};
const wl_interface manager_interface = {"zwlr_virtual_pointer_manager_v1", 1, 2, manager_requests, 0, nullptr};
const wl_interface* no_types[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_message pointer_requests[] = {
    {"motion", "uff", no_types},   {"motion_absolute", "uuuuu", no_types},
    {"button", "uuu", no_types},   {"axis", "uuf", no_types},
    {"frame", "", no_types},       {"axis_source", "u", no_types},
    {"axis_stop", "uu", no_types}, {"axis_discrete", "uufi", no_types},
    {"destroy", "", no_types},
};
const wl_interface virtual_pointer_interface = {"zwlr_virtual_pointer_v1", 1, 9, pointer_requests, 0, nullptr};
enum Request : std::uint32_t { motion_absolute = 1, button = 2, frame = 4 };
constexpr std::uint32_t left_button = 0x110;  // BTN_LEFT

wl_proxy* manager = nullptr;

void note_global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  if (std::strcmp(interface, manager_interface.name) == 0)
    manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &manager_interface, 1));
}
void forget_global(void*, wl_registry*, uint32_t) {}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: virtual_pointer WIDTH HEIGHT\n");
    return 2;
  }
  const auto width = std::uint32_t(std::atoi(argv[1])), height = std::uint32_t(std::atoi(argv[2]));
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "virtual_pointer: no Wayland compositor to connect to\n");
    return 1;
  }
  static const wl_registry_listener listener{note_global, forget_global};
  wl_registry_add_listener(wl_display_get_registry(display), &listener, nullptr);
  wl_display_roundtrip(display);
  if (!manager) {
    std::fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointers\n");
    return 1;
  }
  auto* pointer = wl_proxy_marshal_constructor(manager, 0, &virtual_pointer_interface, nullptr, nullptr);
  std::uint32_t time = 0;
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string command;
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
    } else {
      std::fprintf(stderr, "virtual_pointer: no such command: %s\n", line.c_str());
      return 2;
    }
    if (wl_display_roundtrip(display) < 0) {
      std::fprintf(stderr, "virtual_pointer: the compositor went away\n");
      return 1;
    }
    std::cout << "done" << std::endl;
  }
  wl_display_disconnect(display);
  return 0;
}

#pragma once
// SDL asks the session bus about input methods and the screensaver. Where
// there is none, the D-Bus library starts one of its own (dbus-launch
// --autolaunch): seconds at start-up, a daemon that outlives the game and a
// file under HOME. The game needs no bus; SDL does without one.

namespace platform::sdl {

// Before SDL starts: where no session bus is named or found, tells the D-Bus
// library there is none. A session that has one keeps it.
void do_without_an_absent_session_bus();

}  // namespace platform::sdl

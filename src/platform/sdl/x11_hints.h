#pragma once
// What the game tells an X window manager beyond what SDL says for it. Each
// call does nothing (or SDL's own thing) where the window is not on X11.

#include <SDL_video.h>

#include <string>

#include "window_decisions.h"

namespace platform::sdl {

// WM_NAME as the ICCCM has it (STRING, or compound text for Cyrillic): SDL
// writes UTF-8 there too, which managers that read only WM_NAME (twm) show
// as Latin-1. _NET_WM_NAME keeps the UTF-8.
void give_title_to_older_managers(SDL_Window* window, const char* utf8_title);

// Asks an EWMH manager for the full-screen state, for a borderless window
// the manager framed or moved anyway (tiling and framing managers): by a
// message once mapped, in the window's state before it is mapped.
void ask_for_full_screen(SDL_Window* window);

// Drops the full-screen state and takes it again, for a mapped window back
// from minimized: a manager may restore it and give it the focus without
// restacking it over the full screen that had the focus meanwhile (awesome
// lifts only the focused full screen, and only as a state changes).
void take_full_screen_anew(SDL_Window* window);

// Whether the window manager lists the atom (a state, an action) in
// _NET_SUPPORTED; false off X11.
bool manager_supports(SDL_Window* window, const char* atom_name);

// Makes the dialog transient for the screen's window group, the screen
// alone in it: the manager keeps the dialog above the screen as it does a
// transient, but minimizes it alone (a manager that minimizes a transient
// with the window it is transient for climbs no group).
void tie_to_group_of(SDL_Window* dialog, SDL_Window* screen);

// The name the EWMH window manager gives itself; empty for none (or twm).
std::string window_manager_name(SDL_Window* window);

// Raises and activates with a real server time: SDL sends the window's last
// input time, 0 for a window the player has not touched yet, which managers
// with focus-stealing prevention refuse (or log as a buggy client).
// Without activate, only raises: for a window that does not take the keys.
void raise_window(SDL_Window* window, bool activate);

// Gives the window the keyboard focus as of a real server time: SDL gives
// it as of "now" when the server gets to it, which outdates any focus a
// window manager hands out meanwhile by the time of its last event (xfwm4
// focusing a program's window that has just opened: the server drops that).
void give_keys(SDL_Window* window);

// Whose window has the keyboard focus: another program's (a window with
// WM_STATE that is not ours), ours, or nobody's (the root, none, or a window
// manager's own focus window).
FocusHolder focus_holder(SDL_Window* ours);

}  // namespace platform::sdl

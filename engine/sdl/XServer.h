#pragma once
// The window's X server, asked through the libX11 that SDL has loaded for the window. Apart from
// the rest of the backend, since Xlib's header defines names such as None and Bool as macros.
#include <functional>

struct SDL_Window;

namespace engine {

// Tells whether the window's X server has an extension ("DRI3"); null when the window is not on
// X11 or its server cannot be asked. Valid while the window is open.
std::function<bool(const char*)> XExtensionQuery(SDL_Window* window);

}  // namespace engine

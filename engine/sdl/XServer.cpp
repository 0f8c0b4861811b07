#include "engine/sdl/XServer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(__linux__) && !defined(__ANDROID__) && defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>
#endif

namespace engine {

std::function<bool(const char*)> XExtensionQuery(SDL_Window* window) {
#if defined(__linux__) && !defined(__ANDROID__) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11 || !wm.info.x11.display) return nullptr;
  // Only a library already loaded: nothing new comes in for this.
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return nullptr;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
  dlclose(x11);  // SDL holds it open while the window is
  if (!query) return nullptr;
  Display* display = wm.info.x11.display;
  return [query, display](const char* name) {
    int opcode = 0, event = 0, error = 0;
    return query(display, name, &opcode, &event, &error) != 0;
  };
#else
  (void)window;
  return nullptr;
#endif
}

}  // namespace engine

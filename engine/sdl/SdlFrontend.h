#pragma once
// The SDL front end: the game's window (portrait, resizable, the 9:16 game view letterboxed and
// scaled, F11 for full screen, frames paced by vsync) or, for headless pictures, a software renderer
// on a surface that needs no display. It pumps the window's events into the engine (input through
// SdlInput, pause on minimise or going to the background, quit on close) and draws each frame's
// draw list.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/GameViewport.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Engine;
class SdlDrawBackend;
class SdlInput;

struct FrontendOptions {
  bool offscreen = false;  // a surface of width × height instead of a window
  bool letterbox = false;  // offscreen: fit the 9:16 view inside the surface as a window does
  int width = 1080;        // offscreen size, or the window's first size (scaled to fit the display)
  int height = 1920;
  std::string title = "Mindfold 2";
  Engine* engine = nullptr;  // a window's events go to it: input, pause, quit (none without it)
};

class SdlFrontend {
 public:
  // Null, with the reason in `error`, when SDL cannot start (no display for a window).
  static std::unique_ptr<SdlFrontend> Create(const FrontendOptions& options, std::string& error);
  ~SdlFrontend();

  // Window and input events since the last call; sets engine::Screen() to the game view's size.
  void PumpEvents();
  // Draws the list (and shows it, waiting for vsync in a window).
  void Present(const DrawList& list);
  // Writes what the last Present drew (offscreen only) as a PNG.
  bool SavePng(const std::filesystem::path& file, std::string& error);
  // What the last Present drew (offscreen only).
  std::optional<PixelImage> Capture();

  // Minimised or in the background: the main loop waits in Idle instead of running frames.
  bool paused() const { return paused_; }
  void Idle();

  bool offscreen() const { return options_.offscreen; }
  const GameViewport& viewport() const { return viewport_; }
  SdlInput* input() { return input_.get(); }
  SdlDrawBackend& backend() { return *backend_; }

 private:
  SdlFrontend() = default;
  void UpdateViewport();
  void ToggleFullscreen();

  FrontendOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawBackend> backend_;
  std::unique_ptr<SdlInput> input_;
  GameViewport viewport_;
  bool paused_ = false;
  bool vsync_ = false;
  uint64_t lastPump_ = 0, lastPresent_ = 0;
  bool videoStarted_ = false;
};

// Whether a window can be opened (a display is reachable); a one-line reason when not. When it can,
// SDL's video subsystem is left started for the window.
bool DisplayAvailable(std::string& reason);

// Whether SDL's video driver `driver` shows windows. Without a display SDL falls back to drivers
// that show nothing (offscreen, dummy); those count only when SDL_VIDEODRIVER chose them (`chosen`),
// as the tests do.
bool ShowsWindows(std::string_view driver, bool chosen);

// Whether the window has no GPU to draw with, so that OpenGL would only be a software rasteriser
// (Linux: LIBGL_ALWAYS_SOFTWARE set; none of the device nodes GPU drivers open exists; or the
// window's X server offers no direct rendering, as a virtual framebuffer does even on a machine
// with a GPU). `xExtension` tells whether the X server has an extension; null when the window is
// not on X11 or its server cannot be asked.
bool NoGpu(const char* alwaysSoftware, const std::function<bool(const char*)>& exists,
           const std::function<bool(const char*)>& xExtension = nullptr);

// Whether the window is drawn by SDL's software renderer into the window's own pixels (no OpenGL
// texture standing in for them): SDL_RENDER_DRIVER asks for "software", or it is unset and `noGpu`
// says so. Any other driver asked for is tried as it is.
bool DrawWindowInSoftware(const char* renderDriver, const std::function<bool()>& noGpu);

}  // namespace engine

#include "engine/sdl/SdlFrontend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopControls.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/ScreenShake.h"
#include "engine/sdl/SdlDrawBackend.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlPixels.h"
#include "engine/sdl/XServer.h"

namespace engine {

bool ShowsWindows(std::string_view driver, bool chosen) {
  if (driver.empty()) return false;
  return chosen || (driver != "offscreen" && driver != "dummy");
}

namespace {

// Starts SDL's video subsystem on a driver that shows windows; false, with the reason, when there
// is none. An X server resets itself when its last client leaves (a game that just quit), and for a
// moment after that a new connection fails; SDL then falls back to its offscreen driver without a
// word. So while DISPLAY is set, a start that found no display is tried again, a few times.
bool StartVideo(std::string& reason) {
  constexpr int kTries = 4;
  constexpr Uint32 kPauseMs = 50;
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");  // read when video starts
  for (int attempt = 1;; ++attempt) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      reason = SDL_GetError();
      return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (ShowsWindows(driver ? driver : "", SDL_getenv("SDL_VIDEODRIVER") != nullptr)) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (attempt == kTries || !SDL_getenv("DISPLAY")) {
      reason = "no X11 or Wayland display found";
      return false;
    }
    SDL_Delay(kPauseMs);
  }
}

}  // namespace

bool DisplayAvailable(std::string& reason) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
#if defined(__linux__) && !defined(__ANDROID__)
  // Asking SDL would make the display libraries complain on the console first.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
#endif
  // Video stays up for the window, on this same connection. Stopping it here would disconnect, and
  // an X server with no other client then resets itself, failing the window's connection a moment
  // later: the game would run on SDL's offscreen driver, with no window at all.
  return StartVideo(reason);
}

bool NoGpu(const char* alwaysSoftware, const std::function<bool(const char*)>& exists,
           const std::function<bool(const char*)>& xExtension) {
#if defined(__linux__) && !defined(__ANDROID__)
  if (alwaysSoftware && *alwaysSoftware && std::string_view(alwaysSoftware) != "0" &&
      std::string_view(alwaysSoftware) != "false")
    return true;
  // The device nodes GPU drivers open: DRM (Mesa's and most others), NVIDIA's own, WSL's.
  bool device = false;
  for (const char* node : {"/dev/dri/renderD128", "/dev/dri/renderD129", "/dev/dri/card0", "/dev/dri/card1",
                           "/dev/nvidia0", "/dev/dxg"})
    if (exists(node)) device = true;
  if (!device) return true;
  // An X server that draws with a GPU offers direct rendering: DRI3 or DRI2 (Mesa's drivers), or
  // NVIDIA's own GLX. Xvfb and most VNC servers offer none of them.
  if (xExtension) return !xExtension("DRI3") && !xExtension("DRI2") && !xExtension("NV-GLX");
  return false;
#else
  (void)alwaysSoftware;
  (void)exists;
  (void)xExtension;
  return false;
#endif
}

bool DrawWindowInSoftware(const char* renderDriver, const std::function<bool()>& noGpu) {
  if (renderDriver) return SDL_strcasecmp(renderDriver, "software") == 0;
  return noGpu();
}

std::unique_ptr<SdlFrontend> SdlFrontend::Create(const FrontendOptions& options, std::string& error) {
  std::unique_ptr<SdlFrontend> f(new SdlFrontend());
  f->options_ = options;
  if (options.offscreen) {
    // A software renderer on a plain surface: no video subsystem, so no display is needed.
    f->surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!f->surface_) {
      error = std::string("cannot make a ") + std::to_string(options.width) + "x" +
              std::to_string(options.height) + " picture: " + SDL_GetError();
      return nullptr;
    }
    f->renderer_ = SDL_CreateSoftwareRenderer(f->surface_);
    if (!f->renderer_) {
      error = std::string("cannot start the software renderer: ") + SDL_GetError();
      return nullptr;
    }
    f->viewport_ = GameViewport::Fit(options.width, options.height, options.width, options.height);
    if (!options.letterbox) {
      // An exact size was asked for: the picture is the game view, whatever its shape.
      f->viewport_.x = f->viewport_.y = 0;
      f->viewport_.width = options.width;
      f->viewport_.height = options.height;
    }
  } else {
    std::string reason;
    if (!StartVideo(reason)) {
      error = "no display to open a window on (" + reason + ")";
      return nullptr;
    }
    f->videoStarted_ = true;
    // The first size: the reference shape, as tall as fits the display's usable area.
    int w = 540, h = 960;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200) {
      h = std::min(usable.h - 60, 1280);
      w = h * 9 / 16;
    }
    f->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!f->window_) {
      error = std::string("cannot open the window: ") + SDL_GetError();
      return nullptr;
    }
    SDL_SetWindowMinimumSize(f->window_, 180, 320);
    // Without a GPU, OpenGL is a software rasteriser with a compiler of its own (Mesa's llvmpipe):
    // about 80 MB once loaded, and far more while its shader cache is still empty. SDL's software
    // renderer, which the backend is tuned for (and headless pictures use), needs none of that.
    // An explicit SDL_RENDER_DRIVER still decides.
    auto noGpu = [&] {
      auto exists = [](const char* path) {
        std::error_code ec;
        return std::filesystem::exists(path, ec);
      };
      return NoGpu(SDL_getenv("LIBGL_ALWAYS_SOFTWARE"), exists, XExtensionQuery(f->window_));
    };
    const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
    bool software = DrawWindowInSoftware(driver, noGpu);
    if (!software)
      f->renderer_ = SDL_CreateRenderer(f->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!f->renderer_) {
      if (driver && software)
        log::Info("RENDER: drawing in software, as SDL_RENDER_DRIVER asks");
      else if (software)
        log::Info("RENDER: no GPU found; drawing in software");
      else
        log::Warning("RENDER: no accelerated renderer ({}); drawing in software", SDL_GetError());
      // The window's own pixels, not an OpenGL texture standing in for them.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      f->renderer_ = SDL_CreateRenderer(f->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!f->renderer_) {
      error = std::string("cannot draw into the window: ") + SDL_GetError();
      return nullptr;
    }
    SDL_RendererInfo info;
    f->vsync_ = SDL_GetRendererInfo(f->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    f->UpdateViewport();
  }
  f->backend_ = std::make_unique<SdlDrawBackend>(f->renderer_, f->surface_);
  if (f->window_)
    if (SDL_Surface* icon = f->backend_->EmojiPicture("\U0001F9E0")) SDL_SetWindowIcon(f->window_, icon);  // brain
  if (options.engine && !f->offscreen()) {
    auto& controls = options.engine->GetOrAddModule<DesktopControls>();
    f->input_ = std::make_unique<SdlInput>(controls);
  }
  Screen().width = f->viewport_.width;
  Screen().height = f->viewport_.height;
  return f;
}

SdlFrontend::~SdlFrontend() {
  backend_.reset();
  input_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlFrontend::UpdateViewport() {
  if (!window_) return;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  viewport_ = GameViewport::Fit(dw, dh, ww, wh);
  Screen().width = viewport_.width;
  Screen().height = viewport_.height;
}

void SdlFrontend::ToggleFullscreen() {
  if (!window_) return;
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  UpdateViewport();
}

void SdlFrontend::PumpEvents() {
  uint64_t now = SDL_GetPerformanceCounter();
  float dt =
      lastPump_ ? static_cast<float>(now - lastPump_) / static_cast<float>(SDL_GetPerformanceFrequency()) : 0;
  lastPump_ = now;
  if (!window_) return;
  Engine* engine = options_.engine;
  auto pause = [&](bool on) {
    if (on == paused_ || !engine) return;
    paused_ = on;
    if (on) engine->GetOrAddModule<DesktopControls>().CancelAll();
    engine->Pause(on);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (engine) engine->RequestQuit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        pause(true);
        break;
      case SDL_APP_WILLENTERFOREGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        pause(false);
        break;
      case SDL_APP_TERMINATING:
        if (engine) engine->RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            pause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            pause(false);
            UpdateViewport();
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            UpdateViewport();
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // Button and key releases go to the other window: nothing may stay held down.
            if (engine) engine->GetOrAddModule<DesktopControls>().CancelAll();
            break;
          case SDL_WINDOWEVENT_CLOSE:
            if (engine) engine->RequestQuit();
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
        [[fallthrough]];
      default:
        if (input_) {
          int ww = 0, wh = 0;
          SDL_GetWindowSize(window_, &ww, &wh);
          input_->Handle(e, viewport_, ww, wh);
        }
        break;
    }
  }
  if (input_) input_->Update(std::clamp(dt, 0.f, 0.25f));
}

std::optional<PixelImage> SdlFrontend::Capture() {
  if (!surface_) return std::nullopt;
  return CaptureSurface(surface_);
}

void SdlFrontend::Idle() {
  if (FramesPacedByHost()) return;  // a hidden page gets no frames until it shows again
  SDL_WaitEventTimeout(nullptr, 100);
}

void SdlFrontend::Present(const DrawList& list) {
  if (window_ || options_.letterbox) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  // A vibration without a rumble device shakes the whole view.
  Vec2 shake = screenShake().Offset(Time().unscaledTime) * (static_cast<float>(viewport_.height) / 1920.f);
  SDL_Rect v{viewport_.x + static_cast<int>(std::lround(shake.x)),
             viewport_.y + static_cast<int>(std::lround(shake.y)), viewport_.width, viewport_.height};
  SDL_RenderSetViewport(renderer_, &v);
  backend_->Draw(list, viewport_.width, viewport_.height);
  SDL_RenderPresent(renderer_);
  if (window_ && !vsync_ && !FramesPacedByHost()) {
    // No vsync to wait for: hold the frame rate near 120 Hz instead of spinning.
    const uint64_t freq = SDL_GetPerformanceFrequency(), frame = freq / 120;
    uint64_t now = SDL_GetPerformanceCounter();
    if (lastPresent_ && now - lastPresent_ < frame)
      SDL_Delay(static_cast<Uint32>((frame - (now - lastPresent_)) * 1000 / freq));
    lastPresent_ = SDL_GetPerformanceCounter();
  }
}

bool SdlFrontend::SavePng(const std::filesystem::path& file, std::string& error) {
  if (!surface_) {
    error = "only an offscreen picture can be saved";
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::optional<PixelImage> picture = CaptureSurface(surface_);
  if (!picture) {
    error = "cannot write \"" + file.string() + "\": " + SDL_GetError();
    return false;
  }
  return WritePng(*picture, file, error);
}

}  // namespace engine

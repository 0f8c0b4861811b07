/*
 * Connects the game's device requests to SDL and picks the folder for saved data. A vibration
 * tries the controllers first, then a haptic device, and shakes the view when neither responds;
 * the subsystems behind it start on first use. CreateSdlPlatform settles, creates and mounts the
 * folder before it builds the platform that hands out its path.
 */
#include "engine/sdl/SdlServices.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/platform/SavedDataSync.h"
#include "engine/platform/ScreenShake.h"

namespace engine {
namespace fs = std::filesystem;

SdlPlatform::SdlPlatform(fs::path dataDir) : dataDir_(std::move(dataDir)) { SetScreenNeverSleep(true); }

void SdlPlatform::StartDevices() {
  if (devicesTried_) return;
  // Set before the attempt, so a failed start is not repeated at each vibration.
  devicesTried_ = true;
  devicesUp_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) == 0;
  if (!devicesUp_)
    log::Info("PLATFORM: no controllers or haptics ({}); vibration shakes the view", SDL_GetError());
}

SdlPlatform::~SdlPlatform() {
  // The devices are closed while their subsystems still run; the subsystems are released only if
  // they were started here.
  for (auto* c : controllers_) SDL_GameControllerClose(c);
  if (haptic_) SDL_HapticClose(haptic_);
  if (devicesUp_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

void SdlPlatform::Vibrate() {
  if (!Rumble()) screenShake().Begin(Time().unscaledTime);
}

bool SdlPlatform::Rumble() {
  StartDevices();
  if (!devicesUp_) return false;
  // Controllers come and go: forget the unplugged ones, open the new ones.
  std::erase_if(controllers_, [](SDL_GameController* c) {
    // A handle outlives its unplugged controller and still has to be closed. erase_if asks once
    // for each element, so none is closed twice.
    if (SDL_GameControllerGetAttached(c)) return false;
    SDL_GameControllerClose(c);
    return true;
  });
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    // The index i shifts as devices come and go, while the instance id stays with a connected
    // device, so ids tell which controllers are already open.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    bool open = std::any_of(controllers_.begin(), controllers_.end(), [&](SDL_GameController* c) {
      return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
    });
    if (!open)
      if (SDL_GameController* c = SDL_GameControllerOpen(i)) controllers_.push_back(c);
  }
  bool rumbled = false;
  // The |= does not short-circuit, so every open controller gets the rumble, at 0xC000 of 0xFFFF,
  // about three quarters strength.
  for (auto* c : controllers_) rumbled |= SDL_GameControllerRumble(c, 0xC000, 0xC000, kVibrationMs) == 0;
  if (rumbled) return true;

  // A phone's vibrator is a haptic device to SDL.
  if (!hapticTried_ && SDL_NumHaptics() > 0) {
    // Marked only once a device is present, so one that appears later still gets its single try.
    hapticTried_ = true;
    if ((haptic_ = SDL_HapticOpen(0)) &&
        (SDL_HapticRumbleSupported(haptic_) != 1 || SDL_HapticRumbleInit(haptic_) != 0)) {
      // Cleared after closing, so that the play call below and the destructor both see no device.
      SDL_HapticClose(haptic_);
      haptic_ = nullptr;
    }
  }
  return haptic_ && SDL_HapticRumblePlay(haptic_, 0.75f, kVibrationMs) == 0;
}

bool SdlPlatform::OpenURL(const std::string& url) {
  if (!IsWebUrl(url)) {
    log::Warning("PLATFORM: refused to open \"{}\": only http and https addresses are opened", url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::Error("PLATFORM: could not open \"{}\": {}", url, SDL_GetError());
    return false;
  }
  log::Info("PLATFORM: opened {}", url);
  return true;
}

void SdlPlatform::SetScreenNeverSleep(bool never) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // without video there is no screen to keep awake
  if (never)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlPlatform::Quit() { requestQuit(); }

std::unique_ptr<SdlPlatform> CreateSdlPlatform(std::optional<fs::path> dataDirOverride) {
  fs::path dir;
  if (dataDirOverride) {
    dir = *dataDirOverride;
  } else if (char* pref = SDL_GetPrefPath("Quellhaven", "Mindfold2")) {
    // The path copies SDL's string, which can then be freed.
    dir = pref;
    SDL_free(pref);
  } else {
    dir = fs::current_path() / "data";
    log::Warning("PLATFORM: the system has no folder for saved data ({}); using {}", SDL_GetError(), dir.string());
  }
  std::error_code ec;
  // With an error code this does not throw: a failure is logged and the platform is still created
  // with that path. A folder that already exists is no error.
  fs::create_directories(dir, ec);
  if (ec) log::Error("PLATFORM: [{}] the data folder cannot be made: {}", dir.string(), ec.message());
  MountSavedData(dir);
  return std::make_unique<SdlPlatform>(dir);
}

}  // namespace engine

#pragma once
// The device services on SDL: vibration through a rumbling game controller or haptic device, or a
// shake of the view where there is none; opening web addresses in the system's browser; keeping
// the screen awake; quitting; the folder for saved data.
//
// Create it after SDL's video has started (the screen-saver switch needs it). It opens the haptic
// and controller subsystems itself, by StartDevices or at the first vibration: starting them reads
// the system's device lists and opens its message bus, which a start need not wait for.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Platform.h"

struct _SDL_GameController;
struct _SDL_Haptic;

namespace engine {

class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(std::filesystem::path dataDir);
  ~SdlPlatform() override;

  // Opens the controllers and haptic devices (once); the game calls it after its first frame.
  void StartDevices();

  void Vibrate() override;
  bool OpenURL(const std::string& url) override;
  void SetScreenNeverSleep(bool never) override;
  void Quit() override;
  std::filesystem::path dataPath() override { return dataDir_; }

  static constexpr int kVibrationMs = 400;

 private:
  bool Rumble();

  std::filesystem::path dataDir_;
  std::vector<_SDL_GameController*> controllers_;  // opened as they are plugged in
  _SDL_Haptic* haptic_ = nullptr;                  // the first haptic device that can rumble
  bool hapticTried_ = false;
  bool devicesTried_ = false;
  bool devicesUp_ = false;  // the controller and haptic subsystems started
};

// The data folder is `dataDirOverride` (--data-dir) when given, else the system's folder for this
// game's saved data (created when missing). It is mounted for saved-data sync (SavedDataSync): wait
// for SavedDataReady before opening anything in it.
std::unique_ptr<SdlPlatform> CreateSdlPlatform(std::optional<std::filesystem::path> dataDirOverride);

}  // namespace engine

#pragma once
// Services of the device: vibration, opening a URL, the screen's sleep time-out, quitting, and the
// folder for saved data. The SDL front end provides the real one; HeadlessPlatform records calls
// (and, as a scripted play's, opens nothing either).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/WebUrl.h"

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;
  virtual void Vibrate() = 0;
  // http and https only; anything else is refused and logged. Returns whether it was opened.
  virtual bool OpenURL(const std::string& url) = 0;
  virtual void SetScreenNeverSleep(bool never) = 0;
  // Ends the game: the main loop of the engine that owns this platform stops.
  virtual void Quit() = 0;
  virtual std::filesystem::path dataPath() = 0;

  // How Quit stops the owning engine's main loop; the engine sets it when the platform is installed.
  std::function<void()> requestQuit = [] {};
};

// The device of a scripted play (--autoplay in the window): everything goes to `inner` except
// opening a URL, which only logs the address, so a replayed level never opens a browser or a store page.
class ScriptedPlayPlatform : public Platform {
 public:
  explicit ScriptedPlayPlatform(std::unique_ptr<Platform> inner) : inner_(std::move(inner)) {}
  void Vibrate() override { inner_->Vibrate(); }
  bool OpenURL(const std::string& url) override;  // checked as a real opening is, then logged
  void SetScreenNeverSleep(bool never) override { inner_->SetScreenNeverSleep(never); }
  void Quit() override {
    inner_->Quit();
    requestQuit();
  }
  std::filesystem::path dataPath() override { return inner_->dataPath(); }

 private:
  std::unique_ptr<Platform> inner_;
};

class HeadlessPlatform : public Platform {
 public:
  void Vibrate() override { ++vibrations; }
  bool OpenURL(const std::string& url) override;
  void SetScreenNeverSleep(bool never) override { screenNeverSleeps = never; }
  void Quit() override;
  std::filesystem::path dataPath() override { return data; }

  int vibrations = 0;
  std::vector<std::string> openedUrls;
  bool screenNeverSleeps = false;
  bool quitCalled = false;
  std::filesystem::path data = std::filesystem::temp_directory_path();
};

}  // namespace engine

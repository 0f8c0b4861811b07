#pragma once
// The engine without a window: silent audio, an in-memory preference store, a recording platform,
// seeded random and a fixed frame time. Every scene test runs on it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/base/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

class HeadlessRunner {
 public:
  explicit HeadlessRunner(uint32_t seed = 1, float frameTime = 1.f / 60.f);
  ~HeadlessRunner();

  Engine& engine() { return *engine_; }
  ScriptedInput script;  // times are relative to scriptStart()

  // Loads the scene and steps the frame in which it switches.
  void LoadScene(const std::string& name);
  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until the predicate holds or the time runs out; returns whether it held.
  bool StepUntil(const std::function<bool()>& done, float maxSeconds);
  // Script times count from now.
  void RestartScript() {
    script.Clear();
    scriptStart_ = Time().unscaledTime;
  }
  float scriptTime() const { return Time().unscaledTime - scriptStart_; }

  InMemoryPreferenceStore& prefs();
  HeadlessPlatform& platform();
  float frameTime() const { return frameTime_; }
  void SetFrameTime(float seconds) { frameTime_ = engine_->config.fixedFrameTime = seconds; }

 private:
  std::unique_ptr<Engine> engine_;
  float frameTime_;
  float scriptStart_ = 0;
};

}  // namespace engine

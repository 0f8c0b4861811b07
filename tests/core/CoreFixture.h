#pragma once
// A headless run of the engine for game-core tests: in-memory store, captured log; each engine is a
// fresh world (singletons included).
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/HeadlessRunner.h"
#include "support/LogCapture.h"

namespace coretest {

using testing_support::LogCapture;

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() { StartEngine(); }
  // A fresh engine; the preference store's values carry over, as on a device.
  void StartEngine() {
    std::map<std::string, std::string> kept;
    if (run) {
      run->engine().Shutdown();
      kept = run->prefs().values;
      run.reset();
    }
    run = std::make_unique<engine::HeadlessRunner>();
    run->prefs().values = kept;
    run->engine().scenes.CreateEmptyScene("Test");
  }
  std::map<std::string, std::string>& store() { return run->prefs().values; }
  // Background scene loads run on a worker in wall-clock time, which headless frames outpace: step
  // (yielding a little) until the scene is active or ten real seconds have passed.
  bool StepUntilScene(const std::string& name) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (run->engine().scenes.GetActiveScene()->name != name) {
      if (std::chrono::steady_clock::now() > end) return false;
      run->Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  LogCapture logs;
  std::unique_ptr<engine::HeadlessRunner> run;
};

}  // namespace coretest

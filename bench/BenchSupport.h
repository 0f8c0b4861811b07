#pragma once
// What the game's benchmarks share: a quiet, offline run and a level opened as a player opens it.
#include <chrono>
#include <thread>

#include "app/GameStart.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/object/Scene.h"
#include "engine/platform/HeadlessRunner.h"

namespace bench {

// No log lines, and no request leaves the machine: HTTP is offline, so the daily reward's clock and
// the connection check fail at once, as without a connection.
inline void QuietOffline() {
  engine::log::SetSink([](engine::log::Level, const std::string&) {});
  engine::Http::SetOffline(true);
}

// The game's normal start with `level` chosen in the level grid, stepped until the game scene is up
// (scenes load on a worker thread, so this waits in real time too) and `settle` seconds after.
inline bool OpenLevel(engine::HeadlessRunner& run, int level, float settle = 2) {
  game::GameStart::Options start;
  start.level = level;
  start.highestLevel = level;  // levels above TotalLevel (not all shipped yet) open too
  game::GameStart::Begin(start);
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (run.engine().scenes.GetActiveScene()->name != "GameScene") {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    run.Step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  run.StepSeconds(settle);
  return true;
}

}  // namespace bench

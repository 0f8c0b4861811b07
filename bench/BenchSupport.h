#pragma once
// What the game's benchmarks share: a quiet, offline run and a level opened as a player opens it.
#include <chrono>
#include <thread>

#include "app/GameStart.h"
#include "engine/ads/MobileAds.h"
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

// The ads network answers loads on its own thread after a delay of real time, so whether the banner
// had come by the time a benchmark starts timing (or came while it timed) depended on how long the
// start took. Its clock is held from the start, and moved past the delay once the level is up: every
// run then shows what a player sees a few seconds in, the banner loaded and shown.
inline void HoldAdsClock() { engine::ads::MobileAds::UseTestClock(true); }
inline void AdsAnswered(engine::HeadlessRunner& run) {
  // The game scene's ads facade asks for its ads a few frames after the scene comes up.
  run.StepUntil([] { return engine::ads::MobileAds::loadRequests() > 0; }, 2);
  engine::ads::MobileAds::AdvanceTestClock(engine::ads::Settings().fillDelay);
  run.Step(2);  // the answers are handed to the main thread, and the banner shows
}

// The game's normal start with `level` chosen in the level grid, stepped until the game scene is up
// (scenes load on a worker thread, so this waits in real time too), the ads answered and `settle`
// seconds after.
inline bool OpenLevel(engine::HeadlessRunner& run, int level, float settle = 2) {
  HoldAdsClock();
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
  AdsAnswered(run);
  run.StepSeconds(settle);
  return true;
}

}  // namespace bench

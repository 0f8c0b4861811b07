#pragma once
// A game master in an empty scene, the hint flow's singletons, and an animator stand-in that
// records the triggers it is given.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/CoreFixture.h"
#include "core/GameMaster.h"
#include "core/LevelManager.h"
#include "engine/content/Registry.h"

namespace monetizationtest {

class TriggerRecorder : public engine::Component {
 public:
  std::vector<std::pair<float, std::string>> fired;  // game time, trigger
  int transitionsBegun = 0;
  void SetTrigger(const std::string& t);
  void BeginTransitions() { ++transitionsBegun; }
};

class MonetizationTest : public coretest::CoreTest {
 protected:
  game::GameMaster* CreateGameMaster(int hints) {
    auto* obj = engine::GameObject::Create("GameMaster");
    obj->SetActive(false);
    auto* gm = obj->AddComponent<game::GameMaster>();
    obj->AddComponent<game::LevelManager>()->TotalLevel = 3;
    obj->SetActive(true);
    run->Step(1);
    gm->playerData.TotalHint = hints;
    return gm;
  }
  // Frames until the condition holds, giving other threads (HTTP, the ads network) real time.
  bool PumpUntil(const std::function<bool()>& done, double seconds = 3) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      run->Step(1);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Frames in which no game time passes, until the condition holds: for a reply over real HTTP,
  // which a loaded machine may take seconds to deliver, while no timer of the game comes due (and
  // starts the next request) in the meantime.
  bool AwaitReply(const std::function<bool()>& done, double seconds = 30) {
    const float frame = run->frameTime();
    run->SetFrameTime(0);
    bool held = PumpUntil(done, seconds);
    run->SetFrameTime(frame);
    return held;
  }
};

}  // namespace monetizationtest

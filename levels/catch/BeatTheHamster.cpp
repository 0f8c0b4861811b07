/*
 * Sends the hamster from hole to hole until it has been pulled out, and then lets a blow from the
 * held hammer finish the level. Start places it in a random hole; a strike on the active hole
 * moves it through RePosHamster, while its exit from that hole's zone marks it as outside.
 * activeHole and isHamsterOutside link the two trigger handlers: they decide whether a strike is
 * tested against a hole or against the hamster.
 */
#include "levels/catch/BeatTheHamster.h"

#include "core/CollisionTrigger.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/time/Random.h"
#include "feedback/SfxPlayer.h"
#include "levels/common/LevelScript.h"

namespace game {

namespace {
constexpr const char* kRepositionTimer = "timer1";
}

void BeatTheHamster::Awake() {
  CollisionTrigger::OnEnter.Add(this, &BeatTheHamster::HandleEnterTrigger);
  CollisionTrigger::OnExit.Add(this, &BeatTheHamster::HandleExitTrigger);
}

void BeatTheHamster::Start() {
  sfxPlayer = gameObject()->GetComponent<SfxPlayer>();
  // The upper bound is exclusive, so this yields 1, 2 or 3.
  activeHole = engine::Random::Range(1, 4);
  engine::log::Info("active hole = {}", activeHole);
  RePosHamster(activeHole);
}

void BeatTheHamster::OnDisable() {
  CollisionTrigger::OnEnter.Remove(this, &BeatTheHamster::HandleEnterTrigger);
  CollisionTrigger::OnExit.Remove(this, &BeatTheHamster::HandleExitTrigger);
  level::StopDelays(this, kRepositionTimer);
}

engine::GameObject* BeatTheHamster::Hole(int n) const {
  return n == 1 ? hole1.get() : n == 2 ? hole2.get() : n == 3 ? hole3.get() : nullptr;
}

void BeatTheHamster::HideHamster() { hamster->SetActive(false); }
void BeatTheHamster::ShowHamster() { hamster->SetActive(true); }

void BeatTheHamster::RePosHamster(int holePos) {
  // A number outside 1 … 3 moves nothing, which also keeps the null from Hole away from the
  // delayed call below.
  if (holePos >= 1 && holePos <= 3) {
    HideHamster();
    // Two strikes within the 0.3 s leave two of these pending; the later one decides.
    level::Delay(
        this, 0.3f,
        [this, holePos] {
          hamster->transform().SetPosition(Hole(holePos)->transform().position());
          ShowHamster();
          // Changed only when the hamster reappears, so during the 0.3 s the old hole is still the
          // one a strike is compared with.
          activeHole = holePos;
          level::PlaySfx(*this, "bounce");
        },
        kRepositionTimer);
  }
  isHamsterOutside = false;
}

void BeatTheHamster::TouchHammerState(bool isTouch) { isHoledingHammer = isTouch; }

void BeatTheHamster::HandleExitTrigger(engine::GameObject* first, engine::GameObject* second) {
  if (isHamsterOutside || first->name != "Mouse") return;
  // With activeHole 2 only "hole2" matches; leaving another hole's zone does not free the hamster.
  if (second->name == "hole" + std::to_string(activeHole)) isHamsterOutside = true;
}

void BeatTheHamster::HandleEnterTrigger(engine::GameObject* first, engine::GameObject* second) {
  engine::log::Info("{} === {}activeHole = {} -- outside = {}", first->name, second->name, activeHole,
                    level::Text(isHamsterOutside));
  if (first->name != "HH") return;
  if (!isHamsterOutside) {
    // A strike on one of the empty holes has no effect.
    if (second->name != "hole" + std::to_string(activeHole)) return;
    // Away to one of the other two holes, each as likely.
    int next = 0;
    switch (activeHole) {
      case 1:
        next = engine::Random::Range(2, 4);
        break;
      case 2:
        // The draw gives 1 or 2, and 2 is turned into 3, so hole 2 never follows itself. The other
        // cases draw from two neighbouring numbers and need no such mapping.
        next = engine::Random::Range(1, 3) == 1 ? 1 : 3;
        break;
      default:
        next = engine::Random::Range(1, 3);
        break;
    }
    RePosHamster(next);
    return;
  }
  if (second->name != "Mouse" || !isHoledingHammer) return;
  level::PlaySfx(*this, "punch");
  // Each valid hit plays the sound, but only the first schedules the report; the flag covers the
  // second of waiting too.
  if (isCompleted) return;
  isCompleted = true;
  level::Delay(this, 1, [] { level::ReportCompleted(level::kOrigin); });
}

MF_REGISTER(BeatTheHamster) {
  r.field("hole1", &BeatTheHamster::hole1, true);
  r.field("hole2", &BeatTheHamster::hole2, true);
  r.field("hole3", &BeatTheHamster::hole3, true);
  r.field("hamster", &BeatTheHamster::hamster, true);
  r.op("TouchHammerState", &BeatTheHamster::TouchHammerState);
}

}  // namespace game

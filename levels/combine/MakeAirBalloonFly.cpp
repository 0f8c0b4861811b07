/*
 * Follows the match head through two contacts that must come in order: the matchbox lights it, and
 * the burner then takes the flame and frees the balloon. isMathStickFired carries the first step
 * over to the second. Completion is reported four seconds after the burner is lit.
 */
#include "levels/combine/MakeAirBalloonFly.h"

#include "core/CollisionTrigger.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/common/LevelScript.h"

namespace game {

void MakeAirBalloonFly::Start() { CollisionTrigger::OnEnter.Add(this, &MakeAirBalloonFly::HandleTrigger); }

void MakeAirBalloonFly::OnDisable() { CollisionTrigger::OnEnter.Remove(this, &MakeAirBalloonFly::HandleTrigger); }

void MakeAirBalloonFly::HandleTrigger(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second) return;
  engine::log::Info("{} --- {}", first->name, second->name);
  if (first->name != "stickHead") return;
  if (second->name == "box") {
    isMathStickFired = true;
    stickFire->SetActive(true);
    return;
  }
  // A head that has not been struck falls through here without effect and can still be struck
  // afterwards.
  if (second->name == "engineDetector" && isMathStickFired) {
    isBalloonFired = true;
    fireEngine->SetActive(true);
    stickFire->SetActive(false);
    // From here on physics moves the balloon (the content gives it a lift).
    if (auto* body = airBalloon->GetComponent<engine::Rigidbody2D>()) body->MakeDynamic();
    level::Delay(this, 4, [] { level::ReportCompleted(level::kOrigin); });
  }
}

// Touches none of the flags, so a match already struck stays struck after a wrong move.
void MakeAirBalloonFly::WrongMove() { level::ReportWrong(level::PointerPosition()); }

MF_REGISTER(MakeAirBalloonFly) {
  r.field("airBalloon", &MakeAirBalloonFly::airBalloon, true);
  r.field("fireEngine", &MakeAirBalloonFly::fireEngine, true);
  r.field("stickFire", &MakeAirBalloonFly::stickFire, true);
  r.op("WrongMove", &MakeAirBalloonFly::WrongMove);
}

}  // namespace game

/*
 * Scatters four mice over the field at start and turns taps into the level's result. The running
 * itself is left to each mouse's Mouse component, which gets the height limits from here; the side
 * borders serve only to place the mice.
 */
#include "levels/moving/CatchTheMouse.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"
#include "levels/common/LevelScript.h"
#include "levels/moving/Mouse.h"

namespace game {

namespace {

// A missing marker yields a default position instead of a failure.
engine::Vec3 WorldOf(const engine::Ref<engine::GameObject>& marker) {
  return marker ? marker->transform().position() : engine::Vec3{};
}

}  // namespace

void CatchTheMouse::Start() {
  engine::Vec3 left = WorldOf(leftBorder), right = WorldOf(rightBorder);
  engine::Vec3 top = WorldOf(topBorder), bottom = WorldOf(bottomBorder);
  // The mice take the depth of the level's own object, whatever depth the markers have.
  float z = transform().position().z;
  // With side borders at x = -8 and 8, a mouse starts somewhere in -5 … 5. The field has to be
  // wider than 6 units, or the two limits change places.
  for (auto* mouse : {redMouse.get(), whiteMouse.get(), blueMouse.get(), blackMouse.get()}) {
    if (!mouse) continue;
    if (auto* mover = mouse->GetComponent<Mouse>()) mover->SetParams(top, bottom);
    if (auto* body = mouse->GetComponent<engine::Rigidbody2D>()) body->MakeKinematic();
    // Nobody starts within 3 units of a side border.
    mouse->transform().SetPosition(
        {engine::Random::Range(left.x + 3, right.x - 3), engine::Random::Range(top.y, bottom.y), z});
  }
}

void CatchTheMouse::RightTap(engine::GameObject* mouseObj) {
  engine::log::Info("Level Completed");
  // The caught mouse is halted for good; without an object the level is still reported as solved.
  if (mouseObj)
    if (auto* mover = mouseObj->GetComponent<Mouse>()) mover->StopMove();
  level::ReportCompleted(level::PointerPosition());
}

void CatchTheMouse::WrongTap() {
  engine::log::Info("Wrong Tap");
  level::ReportWrong(level::PointerPosition());
}

MF_REGISTER(CatchTheMouse) {
  r.field("redMouse", &CatchTheMouse::redMouse);
  r.field("whiteMouse", &CatchTheMouse::whiteMouse);
  r.field("blueMouse", &CatchTheMouse::blueMouse);
  r.field("blackMouse", &CatchTheMouse::blackMouse);
  r.field("leftBorder", &CatchTheMouse::leftBorder);
  r.field("rightBorder", &CatchTheMouse::rightBorder);
  r.field("topBorder", &CatchTheMouse::topBorder);
  r.field("bottomBorder", &CatchTheMouse::bottomBorder);
  r.op("RightTap", &CatchTheMouse::RightTap);
  r.op("WrongTap", &CatchTheMouse::WrongTap);
}

}  // namespace game

/*
 * Prepares four ants at start and turns taps into the level's result. Each ant then runs by itself
 * through its Ant component, using the height limits handed over here; a tap on the right one
 * stops it before success is reported.
 */
#include "levels/moving/TapTheAnt.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/common/LevelScript.h"

namespace game {

void TapTheAnt::Start() {
  // A missing marker falls back to a default position, so the level still starts.
  engine::Vec3 top = topBorder ? topBorder->transform().position() : engine::Vec3{};
  engine::Vec3 bottom = bottomBorder ? bottomBorder->transform().position() : engine::Vec3{};
  for (auto* ant : {redAnt.get(), blueAnt.get(), greenAnt.get(), yellowAnt.get()}) {
    if (!ant) continue;
    auto* mover = ant->GetComponent<Ant>();
    // A mover that content already placed is kept, so an ant never ends up with two of them
    // driving the same body.
    if (!mover) mover = ant->AddComponent<Ant>();
    mover->SetParams(top, bottom);
    auto* body = ant->GetComponent<engine::Rigidbody2D>();
    // The mover works only through the body's velocity, so an ant without a body would never leave
    // its place.
    if (!body) body = ant->AddComponent<engine::Rigidbody2D>();
    body->MakeKinematic();
  }
  engine::log::Info("{}", redAnt ? redAnt->name : "(no red ant)");
}

void TapTheAnt::RightTap(engine::GameObject* antObj) {
  engine::log::Info("Completed");
  // Success does not depend on the object: a null one, or one without a mover, just leaves nothing
  // to stop.
  if (antObj)
    if (auto* mover = antObj->GetComponent<Ant>()) mover->StopMove();
  level::ReportCompleted(level::PointerPosition());
}

void TapTheAnt::WrongTap() {
  engine::log::Info("Wrong Tap");
  level::ReportWrong(level::PointerPosition());
}

// The ants' operations, named after the level's type because Ant is its nested class.
void RegisterTapTheAntAntType(engine::ComponentRegistry& registry) {
  // Ant gets its own registration because the level's block below covers only the level's fields
  // and operations.
  registry.Register<TapTheAnt::Ant>("TapTheAnt.Ant", [](engine::TypeBuilder<TapTheAnt::Ant>& r) {
    r.op("StartMove", &TapTheAnt::Ant::StartMove);
    r.op("StopMove", &TapTheAnt::Ant::StopMove);
  });
}

MF_REGISTER(TapTheAnt) {
  r.field("redAnt", &TapTheAnt::redAnt);
  r.field("blueAnt", &TapTheAnt::blueAnt);
  r.field("greenAnt", &TapTheAnt::greenAnt);
  r.field("yellowAnt", &TapTheAnt::yellowAnt);
  r.field("leftBorder", &TapTheAnt::leftBorder);
  r.field("rightBorder", &TapTheAnt::rightBorder);
  r.field("topBorder", &TapTheAnt::topBorder);
  r.field("bottomBorder", &TapTheAnt::bottomBorder);
  r.op("RightTap", &TapTheAnt::RightTap);
  r.op("WrongTap", &TapTheAnt::WrongTap);
}

}  // namespace game

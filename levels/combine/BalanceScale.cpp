/*
 * Records when the ball and the elephant leave their boxes, then swaps the tilted scale for the
 * level one and completes the level two seconds later. HandleTrigger only sets flags and Update
 * tests them, so the two may come out in either order. The flags are never cleared: putting a
 * thing back does not undo its removal.
 */
#include "levels/combine/BalanceScale.h"

#include "core/CollisionTrigger.h"
#include "engine/content/Registry.h"
#include "engine/render/Renderer2D.h"
#include "levels/common/LevelScript.h"

namespace game {

namespace {
// A null object or one without a renderer is passed over.
void BringToFront(engine::GameObject* thing) {
  if (auto* sprite = thing ? thing->GetComponent<engine::Renderer2D>() : nullptr) sprite->SetSortingOrder(2);
}
}  // namespace

void BalanceScale::Start() { CollisionTrigger::OnExit.Add(this, &BalanceScale::HandleTrigger); }

void BalanceScale::OnDisable() { CollisionTrigger::OnExit.Remove(this, &BalanceScale::HandleTrigger); }

void BalanceScale::HandleTrigger(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second) return;
  if (first->name == "elephant" && second->name == "box2") {
    BringToFront(elephant.get());
    _isPickedUpElephant = true;
  }
  if (first->name == "ball" && second->name == "box1") {
    BringToFront(ball.get());
    _isPickedUpBall = true;
  }
}

void BalanceScale::Update() {
  if (!_isPickedUpBall || !_isPickedUpElephant || completed) return;
  // Both flags stay true, so without this the next frame's Update would schedule the completion
  // again.
  completed = true;
  unBalanceScale->SetActive(false);
  balanceScale->SetActive(true);
  level::Delay(this, 2, [this] { CompleteLevel(); });
}

void BalanceScale::CompleteLevel() { level::ReportCompleted(level::kOrigin); }

void BalanceScale::WrongMove() { level::ReportWrong(level::PointerPosition()); }

MF_REGISTER(BalanceScale) {
  r.field("ball", &BalanceScale::ball, true);
  r.field("elephant", &BalanceScale::elephant, true);
  r.field("balanceScale", &BalanceScale::balanceScale, true);
  r.field("unBalanceScale", &BalanceScale::unBalanceScale, true);
  r.op("CompleteLevel", &BalanceScale::CompleteLevel);
  r.op("WrongMove", &BalanceScale::WrongMove);
}

}  // namespace game

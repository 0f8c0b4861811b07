/*
 * Turns a one-finger swipe into a push on the ball and counts baskets from trigger events. Update
 * stores the place and time of a press that began on the ball, and the lift supplies the other end
 * for ThrowBall. Exit events track whether the ball is above the basket and switch its drawing
 * order and the basket's sides to match. The enter event scores only while that state holds.
 */
#include "levels/throw/PlayBasketBall.h"

#include <string>

#include "core/CollisionTrigger.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextRenderer.h"
#include "levels/common/LevelScript.h"

namespace game {

namespace {

// As triggers the sides let the ball pass through them; as solid colliders they hold it inside the
// net.
void SetSideColliders(engine::GameObject* side, bool trigger) {
  for (auto* box : side->GetComponents<engine::BoxCollider2D>()) box->SetTrigger(trigger);
}

}  // namespace

void PlayBasketBall::Start() {
  // The events belong to the class, not to one relay, so both handlers check object names before
  // they act.
  CollisionTrigger::OnEnter.Add(this, &PlayBasketBall::HandleEnterTrigger);
  CollisionTrigger::OnExit.Add(this, &PlayBasketBall::HandleExitTrigger);
  rbBall = ball->GetComponent<engine::Rigidbody2D>();
}

void PlayBasketBall::OnDisable() {
  CollisionTrigger::OnEnter.Remove(this, &PlayBasketBall::HandleEnterTrigger);
  CollisionTrigger::OnExit.Remove(this, &PlayBasketBall::HandleExitTrigger);
}

void PlayBasketBall::TouchOnBall() { isOnTouchBall = true; }

void PlayBasketBall::Update() {
  if (engine::Input().touchCount() != 1) return;
  const engine::Touch& touch = engine::Input().touches[0];
  engine::Vec2 world = engine::Camera::MainView().ScreenToWorld(touch.position);
  // TouchOnBall must already have run when the press is seen here, otherwise the earlier start
  // position and time stay in use.
  if (touch.phase == engine::TouchPhase::Began && isOnTouchBall) {
    touchTimeStart = touch.time;
    startPos = world;
  }
  // Any single lift throws, from the start of the last touch that began on the ball.
  if (touch.phase == engine::TouchPhase::Ended) {
    touchTimeEnd = touch.time;
    timeInterval = touchTimeEnd - touchTimeStart;
    endPos = world;
    direction = startPos - endPos;
    // A zero interval must not reach the division in ThrowBall.
    if (timeInterval > 0) {
      ThrowBall();
      isOnTouchBall = false;
    }
  }
}

void PlayBasketBall::ThrowBall() {
  // The minus sign turns start minus end back into the swipe's own direction. A swipe from (0, 0)
  // to (1, 2) in 0.5 s at scale 30 gives a force of (60, 120).
  if (rbBall) rbBall->AddForce(-direction / timeInterval * throwForceScale, engine::ForceMode2D::Force);
}

void PlayBasketBall::UpdateScoreUI() { scoreText->SetText(std::to_string(score)); }

void PlayBasketBall::HandleExitTrigger(engine::GameObject* first, engine::GameObject* second) {
  engine::log::Info("{} Exit with {}", first->name, second->name);
  if (first->name != "Ball") return;
  auto* sprite = ball->GetComponent<engine::Renderer2D>();
  // Only a rising ball counts as above the net; one that leaves this trigger while falling or
  // level changes nothing.
  if (second->name == "goUpTrigger" && rbBall && rbBall->velocity().y > 0) {
    isBallAboveNet = true;
    if (sprite) sprite->SetSortingOrder(0);  // behind the basket
    SetSideColliders(leftSideNet.get(), false);
    SetSideColliders(rightSideNet.get(), false);
  }
  // Leaving the lower trigger ends the pass whatever the velocity, and opens the sides for the
  // next throw from below.
  if (second->name == "goDownTrigger") {
    isBallAboveNet = false;
    if (sprite) sprite->SetSortingOrder(2);  // in front again
    SetSideColliders(leftSideNet.get(), true);
    SetSideColliders(rightSideNet.get(), true);
  }
}

void PlayBasketBall::HandleEnterTrigger(engine::GameObject* first, engine::GameObject* second) {
  engine::log::Info("{} Enter with {}", first->name, second->name);
  if (first->name != "Ball" || second->name != "scoreTrigger" || !isBallAboveNet) return;
  ++score;
  UpdateScoreUI();
  // Every basket from the target on reports again.
  if (score >= targetScore) {
    level::ReportCompleted(level::kOrigin);
    engine::log::Info("Completed");
  }
  engine::log::Info("Get Score");
}

MF_REGISTER(PlayBasketBall) {
  r.field("ball", &PlayBasketBall::ball, true);
  r.field("scoreText", &PlayBasketBall::scoreText, true);
  r.field("leftSideNet", &PlayBasketBall::leftSideNet, true);
  r.field("rightSideNet", &PlayBasketBall::rightSideNet, true);
  r.field("targetScore", &PlayBasketBall::targetScore);
  r.field("throwForceScale", &PlayBasketBall::throwForceScale);
  r.field("net", &PlayBasketBall::net);
  r.op("TouchOnBall", &PlayBasketBall::TouchOnBall);
  r.op("TouchUpBall", &PlayBasketBall::TouchUpBall);
}

}  // namespace game

/*
 * Plays a throw as a tween rather than by physics and lets the ball's scale decide how many pins
 * fall. Update captures the swipe, EndSwipe rejects taps, and ThrowTheBall starts the motion and
 * schedules the ball's return. The relay's event on reaching the pins then picks the picture to
 * show. Two flags link these steps: isOnTouchBall lasts from the touch to the arrival, and
 * isCompleted stops the scheduled return from undoing a win.
 */
#include "levels/throw/PlayBowling.h"

#include "core/CollisionTrigger.h"
#include "engine/anim/Tween.h"
#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"
#include "levels/common/HandGuide.h"
#include "levels/common/LevelScript.h"

namespace game {

void PlayBowling::Start() {
  CollisionTrigger::OnEnter.Add(this, &PlayBowling::HandleTrigger);
  rbBall = ball->GetComponent<engine::Rigidbody2D>();
  startBallPos = ball->transform().position();
  currScaleOfBall = ball->transform().localScale.x;

  startPosHand = swipeHand->transform().position();
  // Only y differs from the start, so the hand moves straight up or down.
  endPosHand = {startPosHand.x, 0, startPosHand.z};
  level::ShowHandGuide(this, swipeHand.get(), {{endPosHand, 1.5f}, {startPosHand, 1.5f}, {endPosHand, 0.5f}}, 4);
}

void PlayBowling::OnDisable() { CollisionTrigger::OnEnter.Remove(this, &PlayBowling::HandleTrigger); }

void PlayBowling::TouchOnBall() { isOnTouchBall = true; }

void PlayBowling::Update() {
  // The flag is never cleared, so a ball that shrinks again after reaching 0.9 still counts as
  // big.
  if (ball->transform().localScale.x >= 0.9f) isBiggerBall = true;

  // The mouse path (pointer button 0) and the touch path (a single touch) read the same swipe
  // wherever the first finger also drives the pointer, as it does here and on phones: a swipe that
  // both see starts once and ends in one throw.
  const engine::InputState& in = engine::Input();
  bool oneTouch = in.touchCount() == 1;
  bool touchBegan = oneTouch && in.touches[0].phase == engine::TouchPhase::Began;
  bool touchEnded = oneTouch && in.touches[0].phase == engine::TouchPhase::Ended;
  bool mouseDown = in.GetMouseButtonDown(0);
  bool mouseUp = in.GetMouseButtonUp(0);
  // If the mouse did not go down, touchBegan must be true, so touches[0] exists when it is read.
  // The same holds for the lift below.
  if ((mouseDown || touchBegan) && isOnTouchBall) {
    touchTimeStart = engine::Time().time;
    startPos = mouseDown ? in.mousePosition() : in.touches[0].position;
  }
  if (mouseUp || touchEnded) EndSwipe(mouseUp ? in.mousePosition() : in.touches[0].position);
}

// Every lift arrives here, even one whose press missed the ball; ThrowTheBall turns that one away.
// The length test works on squared pixels, so a move of a single pixel (1 > 0.1) already counts as
// a swipe.
void PlayBowling::EndSwipe(engine::Vec2 screen) {
  touchTimeEnd = engine::Time().time;
  timeInterval = touchTimeEnd - touchTimeStart;
  endPos = screen;
  direction = startPos - endPos;
  // A tap is no swipe; past that, the swipe's length, direction and speed do not matter.
  if (direction.x * direction.x + direction.y * direction.y > 0.1f) ThrowTheBall();
}

void PlayBowling::ThrowTheBall() {
  if (!isOnTouchBall) return;
  // The tween lasts at most about 1 s, so the ball has reached the pins before the return 1.5 s
  // after the throw.
  engine::Tween::Move(ball.get(), GetTargetPos(), engine::Random::Range(0.6f, 1.0f), engine::Ease::Decelerate);
  level::Delay(this, 1.5f, [this] { ReSprawnBall(); });
}

engine::Vec3 PlayBowling::GetTargetPos() const {
  // A random x between the targets varies the throws, while the ball keeps its own depth.
  float x = engine::Random::Range(target1->transform().position().x, target2->transform().position().x);
  return {x, target1->transform().position().y, ball->transform().position().z};
}

void PlayBowling::HandleTrigger(engine::GameObject* first, engine::GameObject* second) {
  if (first->name != "ball" || second->name != "Pins") return;
  ShowPinFall();
  isOnTouchBall = false;  // the next throw needs a new touch on the ball
}

void PlayBowling::ShowPinFall() {
  // isCompleted is set at once although the report waits 2 s, because the ball's return comes due
  // in between and must find it set.
  if (isBiggerBall) {
    pin0->SetActive(false);
    pin1->SetActive(false);
    pin2->SetActive(false);
    pin3->SetActive(true);
    isCompleted = true;
    level::Delay(this, 2, [] { level::ReportCompleted(level::kOrigin); });
    return;
  }
  // The draw selects one partial fall: 1 shows pin1, 2 shows pin2.
  int fall = engine::Random::Range(1, 3);
  pin0->SetActive(false);
  pin1->SetActive(fall == 1);
  pin2->SetActive(fall == 2);
  pin3->SetActive(false);
}

void PlayBowling::ReSprawnBall() {
  // After a win the ball stays where it is and the fallen pins stay visible.
  if (isCompleted) return;
  ball->transform().SetPosition(startBallPos);
  pin0->SetActive(true);
  pin1->SetActive(false);
  pin2->SetActive(false);
  pin3->SetActive(false);
}

MF_REGISTER(PlayBowling) {
  r.field("ball", &PlayBowling::ball, true);
  r.field("pin0", &PlayBowling::pin0, true);
  r.field("pin1", &PlayBowling::pin1, true);
  r.field("pin2", &PlayBowling::pin2, true);
  r.field("pin3", &PlayBowling::pin3, true);
  r.field("target1", &PlayBowling::target1, true);
  r.field("target2", &PlayBowling::target2, true);
  r.field("swipeHand", &PlayBowling::swipeHand, true);
  r.field("throwForce", &PlayBowling::throwForce);
  r.op("TouchOnBall", &PlayBowling::TouchOnBall);
  r.op("TouchUpBall", &PlayBowling::TouchUpBall);
}

}  // namespace game

#pragma once
// Bowl at the pins: any swipe sends the ball down the lane, but only a ball that has been made big
// enough (the level content lets the player scale it) knocks all the pins down.
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class PlayBowling : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ball;  // scene: "ball", carries the relay; sized by the content
  engine::Ref<engine::GameObject> pin0;  // scene: the pins standing
  engine::Ref<engine::GameObject> pin1;  // scene: two pictures of a partial fall
  engine::Ref<engine::GameObject> pin2;
  engine::Ref<engine::GameObject> pin3;       // scene: every pin down
  engine::Ref<engine::GameObject> target1;    // scene: a thrown ball arrives at x between these two,
  engine::Ref<engine::GameObject> target2;    //   y of target1
  engine::Ref<engine::GameObject> swipeHand;  // scene: shows the swipe at the start
  engine::Vec3 startPosHand;                  // code: world
  engine::Vec3 endPosHand;                    // code: startPosHand with y = 0
  engine::Vec3 startBallPos;                  // code: world
  bool isBiggerBall = false;                  // code: the ball's x scale has once been 0.9 or more
  bool isOnTouchBall = false;                 // code: touched, and not yet arrived at the pins
  bool isCompleted = false;                   // code: every pin is down
  float touchTimeStart = 0;                   // code: game time; no decision reads the three times
  float touchTimeEnd = 0;
  float timeInterval = 0;
  engine::Vec2 startPos;                    // code: swipe start, screen pixels
  engine::Vec2 endPos;                      // code: swipe end, screen pixels
  engine::Vec2 direction;                   // code: startPos − endPos
  engine::Ref<engine::Rigidbody2D> rbBall;  // code: looked up at start; nothing uses it after
  float currScaleOfBall = 0;                // code: the ball's x scale at the start
  float throwForce = 0.7f;                  // scene: nothing reads it

  // On the relay's trigger-enter event: the ball has reached "Pins".
  void HandleTrigger(engine::GameObject* first, engine::GameObject* second);
  // Sends a touched ball to the pins; 1.5 s later it is back unless every pin fell.
  void ThrowTheBall();
  void ShowPinFall();
  engine::Vec3 GetTargetPos() const;
  void ReSprawnBall();
  // Bound to a finger going down on and lifting from the ball (the lift does nothing).
  void TouchOnBall();
  void TouchUpBall() {}

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void EndSwipe(engine::Vec2 screen);
};

}  // namespace game

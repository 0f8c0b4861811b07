#pragma once
// Swipe the ball into the basket until the target score is reached. The swipe's world displacement
// per second becomes a push; a basket counts only when the ball falls through the hoop from above.
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {
class Rigidbody2D;
class TextRenderer;
}  // namespace engine

namespace game {

class PlayBasketBall : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ball;                 // scene: "Ball", a dynamic body with the relay
  engine::Ref<engine::Rigidbody2D> rbBall;              // code: the ball's body, looked up at start
  engine::Ref<engine::TextRenderer> scoreText;          // scene: shows `score`
  engine::Ref<engine::GameObject> leftSideNet;          // scene: the basket's sides, box colliders that are
  engine::Ref<engine::GameObject> rightSideNet;         //   triggers below the basket, solid above it
  int targetScore = 5;                                  // scene: baskets needed
  int score = 0;                                        // code
  bool isBallAboveNet = false;                          // code: risen past the basket, not yet fallen below
  float throwForceScale = 30;                           // scene: from swipe speed to force
  bool isOnTouchBall = false;                           // code: a touch came down on the ball, no throw yet
  float touchTimeStart = 0;                             // code: game time of the press (its own)
  float touchTimeEnd = 0;                               // code: game time of the lift (its own)
  float timeInterval = 0;                               // code: seconds
  engine::Vec2 startPos;                                // code: swipe start, world
  engine::Vec2 endPos;                                  // code: swipe end, world
  engine::Vec2 direction;                               // code: startPos − endPos
  engine::Ref<engine::GameObject> net;                  // scene: kept with the others; nothing reads it
  engine::Vec3 startPosHand, endPosHand, startBallPos;  // code: nothing reads them

  // On the relay's trigger events (the ball carries the relay).
  void HandleEnterTrigger(engine::GameObject* first, engine::GameObject* second);
  void HandleExitTrigger(engine::GameObject* first, engine::GameObject* second);
  // A push of (−direction ÷ timeInterval) × throwForceScale during the next physics step.
  void ThrowBall();
  void UpdateScoreUI();
  // Bound to a finger going down on and lifting from the ball (the lift does nothing).
  void TouchOnBall();
  void TouchUpBall() {}

  void Start() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game

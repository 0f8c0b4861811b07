#pragma once
// Put each thing into its outline. There are three things and two outlines: the small fish outline
// lies inside the apple's, so the fish has to go in before the apple covers its place. The relay
// sits on the outlines; the things carry trigger colliders, a drag and a release binding to MoveBack.
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class PutThemIntoCorrect : public engine::Component {
 public:
  engine::Ref<engine::GameObject> scissors, apple, fish;                       // scene: the things
  engine::Ref<engine::GameObject> hidden_scissors, hidden_apple, hidden_fish;  // scene: each in place
  engine::Vec3 trans_scissors, trans_apple, trans_fish;  // code: start positions, parent's coordinates
  int score = 0;                                         // code: things put in place, 0 … 3
  bool isApplePutted = false;                            // code
  bool isCompleted = false;                              // code
  // code: a thing counts once, however often it enters its outline again (the apple: isApplePutted)
  bool isScissorsPutted = false;
  bool isFishPutted = false;

  static constexpr float kMoveBackSeconds = 0.5f;

  // On the relay's trigger-enter event.
  void HandleTrigger(engine::GameObject* first, engine::GameObject* second);
  // Bound in content to the release of a thing, passing it: it bounces back to its start.
  void MoveBack(engine::GameObject* thing);

  void Start() override;
  void OnDisable() override;
};

}  // namespace game

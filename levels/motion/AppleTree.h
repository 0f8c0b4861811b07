#pragma once
// Count the apples on the tree: none is in sight until the phone is shaken. The first shake drops
// every apple, each after its own short delay, and shows the cat that was hiding in the leaves;
// only a count given after that counts. D on a keyboard shakes too.
#include <vector>

#include "engine/object/GameObject.h"
#include "levels/motion/ShakeDetector.h"

namespace game {

class AppleTree : public ShakeDetector {
 public:
  int answer = 6;                                       // scene: the expected count
  std::vector<engine::Ref<engine::GameObject>> apples;  // scene: the apples that fall
  engine::Ref<engine::GameObject> cat;                  // scene: shown when the tree is shaken

  AppleTree() : ShakeDetector(engine::KeyCode::D) {}

  void Answer();  // bound to the answer button of the level's number input
  // On the relay's solid-collision-begin event: the ground's sounds as things land on it.
  void HandleCollisionTrigger(engine::GameObject* first, engine::GameObject* second);

  void Start() override;
  void OnDisable() override;

 protected:
  void OnShake() override { DropAllApples(); }

 private:
  void DropAllApples();
};

}  // namespace game

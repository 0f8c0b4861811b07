/*
 * Puts a counting riddle on top of the shake detector: a detected shake reaches DropAllApples
 * through OnShake, and Answer passes on whether one has happened. Separately, the collision relay
 * reports landings, and the names of the two objects choose the sound.
 */
#include "levels/motion/AppleTree.h"

#include "core/CollisionTrigger.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"
#include "feedback/SfxPlayer.h"
#include "levels/answer/NumberInput.h"
#include "levels/common/LevelScript.h"

namespace game {

void AppleTree::Start() {
  // The base Start squares the threshold and seeds the filter, both of which the inherited Update
  // relies on.
  ShakeDetector::Start();
  CollisionTrigger::OnEnterCollision.Add(this, &AppleTree::HandleCollisionTrigger);
}

void AppleTree::OnDisable() {
  // The relay's event is shared and not owned by this script, so the handler is taken off when the
  // script is disabled.
  CollisionTrigger::OnEnterCollision.Remove(this, &AppleTree::HandleCollisionTrigger);
}

void AppleTree::DropAllApples() {
  // Detected sets _isShaked after OnShake returns, so the first shake gets past this test and
  // later ones stop here.
  if (_isShaked) return;  // only the first shake drops them
  for (auto& apple : apples) {
    level::Delay(this, engine::Random::Range(1.f, 1.5f), [apple] {
      engine::GameObject* a = apple.get();
      if (!a) return;
      a->SetActive(true);
      // An apple that already has a body keeps it, so a second one is not added.
      if (!a->GetComponent<engine::Rigidbody2D>()) a->AddComponent<engine::Rigidbody2D>();
    });
  }
  if (cat) cat->SetActive(true);
}

void AppleTree::HandleCollisionTrigger(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second || first->name != "ground") return;
  auto* sfx = gameObject()->GetComponent<SfxPlayer>();
  if (second->name == "apple") {
    engine::log::Info("ground contacted with apples");
    if (sfx)
      sfx->PlaySfx("drop");
    else
      engine::log::Error("No Sfx player in level 5");
  } else if (second->name == "apple3") {
    if (sfx) sfx->PlaySfx("drop");
  } else if (second->name == "cat") {
    if (sfx) sfx->PlaySfx("meow");
  }
}

void AppleTree::Answer() { NumberInput::Answer(*this, answer, _isShaked); }

MF_REGISTER(AppleTree) {
  r.field("answer", &AppleTree::answer);
  r.field("apples", &AppleTree::apples);
  r.field("cat", &AppleTree::cat);
  r.op("Answer", &AppleTree::Answer);
}

}  // namespace game

/*
 * Completes the level when the elephant enters the closet's zone after it has been shrunk and the
 * closet opened. Update and OpenCloset each set one lasting flag, in either order, and
 * ProcessDragElephant requires both.
 */
#include "levels/combine/PutElephantToCloset.h"

#include "core/CollisionTrigger.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/common/LevelScript.h"

namespace game {

void PutElephantToCloset::Start() {
  CollisionTrigger::OnEnter.Add(this, &PutElephantToCloset::ProcessDragElephant);
}

void PutElephantToCloset::OnDisable() {
  CollisionTrigger::OnEnter.Remove(this, &PutElephantToCloset::ProcessDragElephant);
}

// The limit is inclusive and looks at x alone: a scale of 0.26 does not count, 0.25 does.
void PutElephantToCloset::Update() {
  // Once small counts for good, even if the elephant is pinched big again.
  if (elephant && elephant->transform().localScale.x <= kSmallScale) _isSmallElephant = true;
}

void PutElephantToCloset::OpenCloset() {
  if (auto* sprite = closet ? closet->GetComponent<engine::SpriteRenderer>() : nullptr)
    sprite->SetSprite(openCloset);
  // Set even when there is no sprite to change, so the rule does not depend on the picture.
  _isOpenCloset = true;
}

void PutElephantToCloset::ProcessDragElephant(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second) return;
  engine::log::Info("{} === {}", first->name, second->name);
  // The flags are tested only when an enter event arrives; shrinking the elephant or opening the
  // closet does not complete the level by itself.
  if (first->name == "closet" && second->name == "elephant" && _isSmallElephant && _isOpenCloset &&
      !_isLevelCompleted) {
    _isLevelCompleted = true;
    engine::log::Info("Completed");
    level::ReportCompleted(level::kOrigin);
  }
}

MF_REGISTER(PutElephantToCloset) {
  r.field("closet", &PutElephantToCloset::closet, true);
  r.field("elephant", &PutElephantToCloset::elephant, true);
  r.field("openCloset", &PutElephantToCloset::openCloset, true);
  r.field("closedCloset", &PutElephantToCloset::closedCloset);
  r.op("OpenCloset", &PutElephantToCloset::OpenCloset);
}

}  // namespace game

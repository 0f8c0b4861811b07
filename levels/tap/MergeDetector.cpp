/*
 * Passes a contact with the red box's collider on to the level's merge script, which is looked up
 * once at start.
 */
#include "levels/tap/MergeDetector.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"
#include "levels/tap/WhereOrangeBox.h"

namespace game {

void MergeDetector::Start() {
  whereOrangeBox = engine::FindObjectOfType<WhereOrangeBox>();
  if (!whereOrangeBox) engine::log::Warning("MergeDetector: no WhereOrangeBox in the level; a merge does nothing");
}

void MergeDetector::OnTriggerEnter2D(const engine::Contact2D& contact) {
  // The name must match exactly; contacts with other colliders, or without an object, are ignored.
  if (!contact.other || contact.other->name != "detector_red") return;
  engine::log::Info("Yellow merged to red ");
  if (whereOrangeBox) whereOrangeBox->ShowOrangeBox();
}

MF_REGISTER(MergeDetector) {}

}  // namespace game

/*
 * Caches the text beside it at start and zeroes that text's world y; content can trigger the same
 * reset again through the ScrollTop operation.
 */
#include "feedback/AutoScrollTop.h"

#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

MF_REGISTER(AutoScrollTop) { r.op("ScrollTop", &AutoScrollTop::ScrollTop); }

void AutoScrollTop::Start() {
  text = gameObject()->GetComponent<engine::Text>();
  ScrollTop();
}

void AutoScrollTop::ScrollTop() {
  engine::Text* t = text.get();
  // Before Start has run, or on an object without a text, there is nothing to move.
  if (!t) return;
  engine::Vec3 p = t->transform().position();
  t->transform().SetPosition({p.x, 0, p.z});
}

}  // namespace game

#include "feedback/WrongNotify.h"

#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"
#include "feedback/AutoDestroy.h"

namespace game {

void WrongNotify::Start() {
  transform().localScale = {0, 0};
  gameObject()->AddComponent<AutoDestroy>()->lifeTime = 2;
}

void WrongNotify::Update() {
  engine::Vec2& s = transform().localScale;
  if (s.x < 1) s = s + engine::Vec2{2, 2} * engine::Time().deltaTime;
}

MF_REGISTER(WrongNotify) {}

}  // namespace game

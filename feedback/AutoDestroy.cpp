/*
 * A one-shot timer armed at start destroys the owning object; it captures that object's pointer,
 * not this component.
 */
#include "feedback/AutoDestroy.h"

#include "engine/Engine.h"
#include "engine/content/Registry.h"

namespace game {

MF_REGISTER(AutoDestroy) { r.field("lifeTime", &AutoDestroy::lifeTime); }

void AutoDestroy::Start() {
  engine::GameObject* obj = gameObject();
  engine::Engine::Get().timers.Once(this, lifeTime, [obj] { engine::GameObject::Destroy(obj); });
}

}  // namespace game

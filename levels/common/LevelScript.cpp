#include "levels/common/LevelScript.h"

#include "core/LevelEvents.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game::level {

engine::Vec3 PointerPosition() {
  engine::Vec2 w = engine::Camera::MainView().ScreenToWorld(engine::Input.mousePosition());
  return {w.x, w.y, 0};
}

void ReportWrong(engine::Vec3 where) {
  LevelEvents::OnAnswerWrong.Raise(where);
}

void ReportCompleted(engine::Vec3 where) {
  LevelEvents::OnCompletedLevel.Raise(where);
}

void Delay(engine::Component* owner, float seconds, std::function<void()> action) {
  engine::Engine::Get().timers.Once(owner, seconds, std::move(action));
}

}  // namespace game::level

/*
 * Joins the level scripts to the engine: pointer reads are converted by the main camera, reports
 * are raised as LevelEvents, and delays go to the engine's timers under their owner and name.
 * PlaySfx alone keeps state between calls, the root of the level it last warned about, and that
 * lives in the engine context.
 */
#include "levels/common/LevelScript.h"

#include <fmt/format.h>
#include <cmath>

#include "core/LevelEvents.h"
#include "engine/Engine.h"
#include "engine/base/EngineContext.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "feedback/SfxPlayer.h"

namespace game::level {

engine::Vec3 PointerPosition() {
  engine::Vec2 w = engine::Camera::MainView().ScreenToWorld(engine::Input().mousePosition());
  return {w.x, w.y, 0};
}

engine::Vec3 PointerViewportPosition() {
  engine::Vec2 v = engine::Camera::MainView().ScreenToViewport(engine::Input().mousePosition());
  return {v.x, v.y, 0};
}

void ReportWrong(engine::Vec3 where) { LevelEvents::OnAnswerWrong.Raise(where); }

void ReportCompleted(engine::Vec3 where) { LevelEvents::OnCompletedLevel.Raise(where); }

void Delay(engine::Component* owner, float seconds, std::function<void()> action, std::string name) {
  engine::Engine::Get().timers.Once(owner, seconds, std::move(action), std::move(name));
}

void StopDelays(engine::Component* owner, std::string_view name) {
  engine::Engine::Get().timers.Stop(owner, name);
}

float Angle360(const engine::GameObject& object) {
  // fmod keeps the sign of the angle: −450 leaves −90, which the next step lifts to 270.
  float a = std::fmod(object.transform().localRotation, 360.f);
  if (a < 0) a += 360;
  // −0 (from −720) reads 0, and a tiny negative angle that rounds up to 360 in float reads 0 too.
  return a == 0 || a >= 360 ? 0.f : a;
}

std::string Text(bool value) { return value ? "True" : "False"; }

std::string Text(float value) { return fmt::format("{}", value); }

std::string Text(engine::Vec2 value) { return fmt::format("({:.2f}, {:.2f})", value.x, value.y); }

std::string Text(engine::Vec3 value) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z); }

void PlaySfx(const engine::Component& script, const std::string& name) {
  engine::GameObject* self = script.gameObject();
  if (auto* player = self->GetComponentInParent<SfxPlayer>()) {
    player->PlaySfx(name);
    return;
  }
  // Said once per placed level: its root is remembered, in the engine's world, until it is gone.
  struct Warned {
    engine::Ref<engine::GameObject> root;
  };
  // Climbs to the topmost object, so that scripts anywhere under the same root share one warning.
  engine::GameObject* root = self;
  while (root->parentObject()) root = root->parentObject();
  engine::Ref<engine::GameObject>& warned = engine::Context().state<Warned>().root;
  // One root is remembered at a time, so a level warned about earlier is reported again once
  // another has taken its place.
  if (warned == root) return;
  warned = root;
  engine::log::Warning("{} on {} plays no \"{}\": its level has no SfxPlayer", script.typeName(), self->name,
                       name);
}

}  // namespace game::level

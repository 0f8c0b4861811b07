#pragma once
// What every level script shares: where a report is shown, how it is made, delays that belong to
// the level content, angles, log texts and the level's sound effects. Level scripts see the engine,
// the core events and this file. Tweens use the smooth ease p² × (3 − 2p), engine::Ease::Smooth;
// "random between a and b" is engine::Random::Range.
//
//   level::ReportWrong(level::kOrigin);                       a wrong action, notification at the origin
//   level::ReportCompleted(level::PointerPosition());         solved, notification under the finger
//   level::Delay(this, 1.5f, [this] { ... });                 once, 1.5 s of game time from now
//   level::Delay(this, 2, [this] { ... }, "hide");            the same, under a name ...
//   level::StopDelays(this, "hide");                          ... so that it can be called off
//   engine::log::Info("isUp = {}", level::Text(isUp));        "isUp = True"
//   level::PlaySfx(*this, "meow");                            the level's SfxPlayer, if it has one
//   level::Show(door, false);                                 hides the door, if it is still there
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game::level {

// The world point (0, 0, 0).
inline constexpr engine::Vec3 kOrigin{0, 0, 0};

// The primary pointer (the first touch, or the mouse) in world coordinates through the main camera,
// with z = 0. Read it when the report is made: a delayed report reads it when the delay ends.
engine::Vec3 PointerPosition();
// The same pointer in viewport units of the main camera: x and y 0 … 1 from the bottom left, z 0.
engine::Vec3 PointerViewportPosition();

// The two outcomes a level script reports; the game master does the rest (notification, sound,
// progress, the congratulations panel).
void ReportWrong(engine::Vec3 where);
void ReportCompleted(engine::Vec3 where);

// Runs `action` once, `seconds` of game time from now. The call belongs to `owner`: if the owner's
// level content has been destroyed by then, it is dropped and touches nothing. A named delay can be
// called off with StopDelays; an empty name cannot.
void Delay(engine::Component* owner, float seconds, std::function<void()> action, std::string name = {});
// Drops `owner`'s pending delays named `name`; other owners' delays of that name go on.
void StopDelays(engine::Component* owner, std::string_view name);

// The object's local rotation about z in degrees, read as 0 … 360 (0 included, 360 not): an object
// turned −90° reads 270, one turned 450° reads 90.
float Angle360(const engine::GameObject& object);

// Log texts in the platform's default forms: "True" / "False"; a float as the shortest decimal that
// reads back as the same float ("1.5", "2", "-0.25"); vectors as "(x, y)" and "(x, y, z)" with two
// decimals each ("(1.00, -2.50, 0.00)").
std::string Text(bool value);
std::string Text(float value);
std::string Text(engine::Vec2 value);
std::string Text(engine::Vec3 value);

// Shows or hides an object the script holds; a missing or destroyed one is left alone.
inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Plays the level sound `name` through the SfxPlayer on the script's own object or, failing that,
// on the nearest one above it (the level content's root). A level without one plays nothing and
// says so once in the log, the first time one of its scripts asks.
void PlaySfx(const engine::Component& script, const std::string& name);

}  // namespace game::level

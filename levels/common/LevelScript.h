#pragma once
// What every level script shares: where a report is shown, how it is made, and delays that belong to
// the level content. Level scripts see the engine, the core events and this file. Tweens use the
// smooth ease p² × (3 − 2p), engine::Ease::Smooth; "random between a and b" is engine::Random::Range.
//
//   level::ReportWrong(level::kOrigin);                       a wrong action, notification at the origin
//   level::ReportCompleted(level::PointerPosition());         solved, notification under the finger
//   level::Delay(this, 1.5f, [this] { ... });                 once, 1.5 s of game time from now
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Math.h"

namespace game::level {

// The world point (0, 0, 0).
inline constexpr engine::Vec3 kOrigin{0, 0, 0};

// The primary pointer (the first touch, or the mouse) in world coordinates through the main camera,
// with z = 0. Read it when the report is made: a delayed report reads it when the delay ends.
engine::Vec3 PointerPosition();

// The two outcomes a level script reports; the game master does the rest (notification, sound,
// progress, the congratulations panel).
void ReportWrong(engine::Vec3 where);
void ReportCompleted(engine::Vec3 where);

// Runs `action` once, `seconds` of game time from now. The call belongs to `owner`: if the owner's
// level content has been destroyed by then, it is dropped and touches nothing.
void Delay(engine::Component* owner, float seconds, std::function<void()> action);

}  // namespace game::level

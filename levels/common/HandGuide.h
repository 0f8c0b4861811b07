#pragma once
// The hand that shows a gesture at the start of a level (a swipe sideways, a swipe up): it glides
// through its stops one after the other with the smooth ease, and is hidden `hideAfter` seconds from
// now if it is still there.
//
//   level::ShowHandGuide(this, hand, {{left, 1}, {right, 1.5f}, {start, 1}}, 5);
#include <initializer_list>
#include <utility>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game::level {

// Each stop is a world position and the seconds the glide to it takes.
void ShowHandGuide(engine::Component* owner, engine::GameObject* hand,
                   std::initializer_list<std::pair<engine::Vec3, float>> stops, float hideAfter);

}  // namespace game::level

/*
 * Chains one move tween per stop and leaves the hiding to a separate timer: glides of 1, 1.5 and 1
 * s end at 3.5 s, so a hideAfter of 5 leaves the hand resting for 1.5 s.
 */
#include "levels/common/HandGuide.h"

#include "engine/anim/Tween.h"
#include "levels/common/LevelScript.h"

namespace game::level {

void ShowHandGuide(engine::Component* owner, engine::GameObject* hand,
                   std::initializer_list<std::pair<engine::Vec3, float>> stops, float hideAfter) {
  engine::Sequence glide = engine::Tween::Sequence();
  for (auto& [to, seconds] : stops) glide.Append(engine::Tween::Move(hand, to, seconds, engine::Ease::Smooth));
  engine::Ref<engine::GameObject> shown(hand);
  Delay(owner, hideAfter, [shown] {
    if (shown) shown->SetActive(false);
  });
}

}  // namespace game::level

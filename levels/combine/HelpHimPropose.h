#pragma once
// Help him propose: the kneeling boy must be handed the ring, which lies in a locked gift box; the
// key opens the box. Any other gift angers the girl and the level starts over. The relay sits on the
// boy ("kneel_boy") and on the box's lock ("lock"); the gifts carry trigger colliders and drags.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "feedback/SfxPlayer.h"
#include "feedback/SpriteAnimator.h"

namespace game {

class HelpHimPropose : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mKey, mFlower, mRing;    // scene: the draggable gifts
  engine::Ref<engine::GameObject> key, flower, ring, box;  // scene: the same, in the boy's hands
  engine::Ref<engine::GameObject> closedBox;               // scene: the draggable "closed_box"
  engine::Ref<engine::GameObject> openedBox;               // scene
  engine::Ref<engine::GameObject> crazyGirl, lovelyGirl;   // scene: the girl angry and happy
  engine::Ref<SpriteAnimator> crazyGirlAnimator;           // scene: started by a wrong gift
  engine::Ref<SfxPlayer> sfxPlayer;  // code: on this object, at start; Punch plays through level::PlaySfx
  bool isBoxOpen = false;            // code: nothing reads it

  // On the relay's trigger-enter event.
  void HandleTrigger(engine::GameObject* first, engine::GameObject* second);
  void Punch();  // 1 s after a wrong gift: the girl's answer, then the level starts over

  void Start() override;
  void OnDisable() override;
};

}  // namespace game

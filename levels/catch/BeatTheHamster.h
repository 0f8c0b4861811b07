#pragma once
// Whack the hamster: striking its hole only sends it to another hole. It has to be dragged out of
// its hole first, then struck with the hammer while a finger holds the hammer.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class SfxPlayer;

class BeatTheHamster : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hole1;  // scene: the holes ("hole1", "hole2", "hole3")
  engine::Ref<engine::GameObject> hole2;
  engine::Ref<engine::GameObject> hole3;
  engine::Ref<engine::GameObject> hamster;  // scene: its contact object "Mouse" carries the relay
  int activeHole = 0;                       // code: the hole the hamster belongs to, 1 … 3
  bool isHamsterOutside = false;            // code: pulled out of its hole
  bool isHoledingHammer = false;            // code: a finger holds the hammer
  bool isCompleted = false;                 // code: success has been scheduled
  engine::Ref<SfxPlayer> sfxPlayer;         // code: on this object, looked up at start

  // On the relay's trigger events ("Mouse" and the hammer's head "HH" carry the relay).
  void HandleEnterTrigger(engine::GameObject* first, engine::GameObject* second);
  void HandleExitTrigger(engine::GameObject* first, engine::GameObject* second);
  // Bound to a finger going down on the hammer (true) and lifting from it (false).
  void TouchHammerState(bool isTouch);
  // Hides the hamster and shows it in hole `holePos` (1 … 3) 0.3 s later; it is inside again.
  void RePosHamster(int holePos);
  void HideHamster();
  void ShowHamster();

  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::GameObject* Hole(int n) const;
};

}  // namespace game

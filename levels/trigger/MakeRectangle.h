#pragma once
// Make a rectangle: the shape has a bit too much, and the trimmer takes it off when it reaches the
// detector on that bit. The relay sits on the trimmer.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class MakeRectangle : public engine::Component {
 public:
  bool isCorrectMove = false;  // code: the trimmer has reached the detector

  // On the relay's trigger-enter event; every new contact reports success again.
  void CorrectAction(engine::GameObject* first, engine::GameObject* second);
  void WrongAction();  // bound to a tap on the shape; nothing once solved

  void Start() override;
  void OnDisable() override;
};

}  // namespace game

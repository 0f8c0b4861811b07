#pragma once
// Makes a content canvas (a level's riddle, say) render through the UI camera, the camera on the
// scene object "UICamera".
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {
class Canvas;
}

namespace game {

class Question : public engine::Component {
 public:
  engine::Ref<engine::Canvas> canvas;        // found at creation
  engine::Ref<engine::GameObject> uiCamera;  // found at creation

  void Awake() override;
};

}  // namespace game

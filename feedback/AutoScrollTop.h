#pragma once
// Puts a UI text back at the top when it starts: its vertical world position becomes 0.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {
class Text;
}

namespace game {

class AutoScrollTop : public engine::Component {
 public:
  engine::Ref<engine::Text> text;  // the text on its own object, taken at start

  void Start() override;
  void ScrollTop();
};

}  // namespace game

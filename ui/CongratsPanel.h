#pragma once
// The panel shown after a solved level: the level's own congratulations content (placed and
// removed by the level manager, hidden until the panel opens) and a next button that asks for the
// next level.
#include <memory>

#include "core/Singleton.h"
#include "engine/anim/TransitionAnimation.h"
#include "engine/ui/Button.h"

namespace engine {
struct Template;
}

namespace game {

class CongratsPanel : public Singleton<CongratsPanel> {
 public:
  engine::Ref<engine::GameObject> congratsContainerTransform;
  engine::Ref<engine::Button> nextLevelButton;
  engine::Ref<engine::TransitionAnimation> FadeIn;
  engine::Ref<engine::TransitionAnimation> FadeOut;
  engine::Ref<engine::GameObject> congratsObj;  // the placed content; owned by the panel

  void Start() override;
  void Show();
  void Hide();
  void SprawnCongrats(const std::shared_ptr<const engine::Template>& congratsPrefab);
  void DestroyCongratsObject();
  void HandleNextLevelButtonClick();

 private:
  bool shown_ = false;  // opened and not closed since
};

}  // namespace game

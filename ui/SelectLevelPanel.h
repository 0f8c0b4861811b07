#pragma once
// The main menu's level grid: one button per level, numbered 1 to TotalLevel, built once when the
// panel starts (so it shows the progress of that moment). Fading in and out is the transitions on
// fadeInObj / fadeOutObj; the panel starts collapsed and its opening grows it.
#include "core/Singleton.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"

namespace engine {
struct Template;
}

namespace game {

class SelectLevelPanel : public Singleton<SelectLevelPanel> {
 public:
  std::string LevelButtonPrefab;                 // resource path of the template of one LevelButton
  engine::Ref<engine::RectTransform> Container;  // the scroll view's content; the buttons go here
  engine::Ref<engine::GameObject> fadeInObj;
  engine::Ref<engine::GameObject> fadeOutObj;
  engine::Ref<engine::Animator> animator;  // looked up at start; nothing uses it

  void Start() override;
  void Show();
  void Hide();
  void SprawnLevelButtonUI();
  void ScollContentToTop();
};

}  // namespace game

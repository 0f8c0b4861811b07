/*
 * Fills the level grid at start and plays its opening and closing transitions. Start collapses the
 * panel and creates the buttons, so Show and Hide only trigger transitions on other objects and
 * never rebuild the grid. Show also schedules a return to the top of the list shortly afterwards.
 */
#include "ui/SelectLevelPanel.h"

#include "core/LevelManager.h"
#include "engine/Engine.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/ui/ScrollRect.h"
#include "ui/LevelButton.h"

namespace game {

void SelectLevelPanel::Start() {
  animator = gameObject()->GetComponent<engine::Animator>();
  transform().localScale = {0, 0};
  SprawnLevelButtonUI();
}

void SelectLevelPanel::Show() {
  if (fadeInObj) engine::InvokeOperation(fadeInObj.get(), "BeginTransitions");
  // The callback runs 0.3 s later, so it holds the panel through a Ref and tests it before use.
  engine::Ref<SelectLevelPanel> self(this);
  engine::Engine::Get().timers.Once(this, 0.3f, [self] {
    if (self) self->ScollContentToTop();
  });
}

void SelectLevelPanel::Hide() {
  if (fadeOutObj) engine::InvokeOperation(fadeOutObj.get(), "BeginTransitions");
}

// Appends without clearing, so a second call would add a second set of buttons.
void SelectLevelPanel::SprawnLevelButtonUI() {
  // A missing template is logged by the loader once; the grid then stays empty.
  std::shared_ptr<const engine::Template> prefab =
      LevelButtonPrefab.empty() ? nullptr : engine::Resources::Load(LevelButtonPrefab);
  // IDs start at 1: a TotalLevel of 3 gives 1, 2 and 3. Without a LevelManager the loop ends at
  // once.
  for (int i = 1; LevelManager::Instance() && i - 1 < LevelManager::Instance()->TotalLevel; ++i) {
    if (!prefab || !Container) continue;
    engine::GameObject* obj = engine::Resources::Instantiate(*prefab, &Container->transform());
    if (auto* button = obj ? obj->GetComponent<LevelButton>() : nullptr) {
      // The ID goes in before the icon is refreshed, so the refresh sees this level's number.
      button->ID = i;
      button->UpdateStatusIcon();
    }
  }
}

void SelectLevelPanel::ScollContentToTop() {
  if (!Container) return;
  // The top of a scroll view's content is its scroll position 1; a content without a scroll view
  // is put back at its laid-out place.
  for (engine::Transform* t = Container->transform().parent(); t; t = t->parent()) {
    // Checking the content skips an outer scroll view that scrolls something else.
    if (auto* scroll = t->gameObject()->GetComponent<engine::ScrollRect>();
        scroll && scroll->content == Container) {
      // Leftover fling speed would otherwise carry the list away from the top again.
      scroll->velocity = 0;
      scroll->ScrollToTop();
      return;
    }
  }
  Container->transform().localPosition.y = 0;
}

MF_REGISTER(SelectLevelPanel) {
  r.field("LevelButtonPrefab", &SelectLevelPanel::LevelButtonPrefab);
  r.field("Container", &SelectLevelPanel::Container);
  r.field("fadeInObj", &SelectLevelPanel::fadeInObj);
  r.field("fadeOutObj", &SelectLevelPanel::fadeOutObj);
  r.op("Show", &SelectLevelPanel::Show);
  r.op("Hide", &SelectLevelPanel::Hide);
  r.op("ScollContentToTop", &SelectLevelPanel::ScollContentToTop);
}

}  // namespace game

/*
 * Opens and closes the panel by starting its two fades, and places the level's content in it. The
 * flag shown_ links the two: Show and Hide set it, and SprawnCongrats reads it to decide whether
 * new content starts visible. Content placed while the panel is closed is switched on by the next
 * Show. The next button only raises an event, and its listeners change the level.
 */
#include "ui/CongratsPanel.h"

#include "core/LevelEvents.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "ui/OnClick.h"

namespace game {

void CongratsPanel::Start() { OnClick(nextLevelButton.get(), this, &CongratsPanel::HandleNextLevelButtonClick); }

void CongratsPanel::Show() {
  shown_ = true;
  if (engine::GameObject* content = congratsObj.get()) content->SetActive(true);
  if (FadeIn) FadeIn->BeginTransitions();
}

void CongratsPanel::Hide() {
  shown_ = false;
  if (FadeOut) FadeOut->BeginTransitions();
}

void CongratsPanel::SprawnCongrats(const std::shared_ptr<const engine::Template>& congratsPrefab) {
  if (!congratsPrefab) return;
  engine::Transform* parent = congratsContainerTransform ? &congratsContainerTransform->transform() : nullptr;
  engine::GameObject* obj = engine::Resources::Instantiate(*congratsPrefab, parent);
  // The content tells how the level is solved: it waits hidden for the panel to open, rather than
  // showing in the panel that still fades out over the level it belongs to.
  if (obj && !shown_) obj->SetActive(false);
  // Only the reference is replaced, so earlier content has to be removed with
  // DestroyCongratsObject before new content is placed.
  congratsObj = obj;
  engine::log::Info("Sprawn Congrats {}", obj ? obj->name : congratsPrefab->path);
}

void CongratsPanel::DestroyCongratsObject() {
  engine::GameObject* obj = congratsObj.get();
  if (!obj) return;
  engine::log::Info("Destroy Congrats Obj {}", obj->name);
  engine::GameObject::Destroy(obj);
  // Clearing the reference makes a repeated call return early.
  congratsObj = nullptr;
}

void CongratsPanel::HandleNextLevelButtonClick() { LevelEvents::OnRequestNextLevel.Raise(); }

MF_REGISTER(CongratsPanel) {
  r.field("congratsContainerTransform", &CongratsPanel::congratsContainerTransform);
  r.field("nextLevelButton", &CongratsPanel::nextLevelButton);
  r.field("FadeIn", &CongratsPanel::FadeIn);
  r.field("FadeOut", &CongratsPanel::FadeOut);
  r.op("Show", &CongratsPanel::Show);
  r.op("Hide", &CongratsPanel::Hide);
  r.op("DestroyCongratsObject", &CongratsPanel::DestroyCongratsObject);
  r.op("HandleNextLevelButtonClick", &CongratsPanel::HandleNextLevelButtonClick);
}

}  // namespace game

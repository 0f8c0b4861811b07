/*
 * Connects the top bar's buttons to scene loading, panels, the hint event and level reloading.
 * Start attaches the click handlers, and Update keeps the hint and reload buttons in step with the
 * level manager. The same handlers are also registered as named operations, so they can run
 * without a click on these buttons.
 */
#include "ui/TopButtons.h"

#include "core/LevelEvents.h"
#include "core/LevelManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "ui/OnClick.h"
#include "ui/UIPanelManager.h"

namespace game {

void TopButtons::Start() {
  OnClick(mainMenuBtn.get(), this, &TopButtons::OpenMainMenuScene);
  OnClick(openSettingPanelBtn.get(), this, &TopButtons::OpenSettingPanel);
  OnClick(hintBtn.get(), this, &TopButtons::HintButtonClick);
  OnClick(reloadLevelBtn.get(), this, &TopButtons::ReloadLevelClick);
}

void TopButtons::Update() {
  LevelManager* levels = LevelManager::Instance();
  // Without a LevelManager this is true, so both buttons stay visible.
  bool playing = !(levels && levels->IsEndContent());
  // Polled every frame, so a change made elsewhere to either button's active state is overwritten
  // here. SetActive is called only on a difference.
  for (engine::Button* b : {hintBtn.get(), reloadLevelBtn.get()})
    if (b && b->gameObject()->activeSelf() != playing) b->gameObject()->SetActive(playing);
}

void TopButtons::OpenMainMenuScene() {
  engine::log::Info("OpenMainMenuScene()");
  engine::Engine::Get().scenes.LoadScene("MainMenuScene");
}

void TopButtons::OpenSettingPanel() {
  if (auto* panels = UIPanelManager::Instance()) panels->ShowSettingPanel();
}

void TopButtons::HintButtonClick() { LevelEvents::OnRequestHint.Raise(); }

void TopButtons::ReloadLevelClick() {
  // The end content is checked again because this operation can also be called by name, when the
  // hidden button offers no protection.
  if (auto* levels = LevelManager::Instance(); levels && !levels->IsEndContent()) levels->ReloadLevel();
}

void TopButtons::ReloadCurrenLevel() { ReloadLevelClick(); }

// Skips nothing itself; it only opens the panel that offers it.
void TopButtons::SkipCurrentLevel() {
  if (auto* panels = UIPanelManager::Instance()) panels->ShowSkipLevelPanel();
}

MF_REGISTER(TopButtons) {
  r.field("mainMenuBtn", &TopButtons::mainMenuBtn);
  r.field("openSettingPanelBtn", &TopButtons::openSettingPanelBtn);
  r.field("hintBtn", &TopButtons::hintBtn);
  r.field("reloadLevelBtn", &TopButtons::reloadLevelBtn);
  r.op("OpenMainMenuScene", &TopButtons::OpenMainMenuScene);
  r.op("OpenSettingPanel", &TopButtons::OpenSettingPanel);
  r.op("HintButtonClick", &TopButtons::HintButtonClick);
  r.op("ReloadLevelClick", &TopButtons::ReloadLevelClick);
  r.op("ReloadCurrenLevel", &TopButtons::ReloadCurrenLevel);
  r.op("SkipCurrentLevel", &TopButtons::SkipCurrentLevel);
}

}  // namespace game

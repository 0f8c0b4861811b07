/*
 * Wires the menu's buttons to member functions when the component starts, then turns each press
 * into a call to the game master or to the scene calls.
 */
#include "core/MainMenuHandler.h"

#include "core/GameMaster.h"
#include "core/SceneCalls.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/ui/Button.h"

namespace game {

MF_REGISTER(MainMenuHandler) {
  r.field("playButton", &MainMenuHandler::playButton);
  r.field("levelsButton", &MainMenuHandler::levelsButton);
  r.field("settingButton", &MainMenuHandler::settingButton);
}

void MainMenuHandler::Start() {
  // Each listener captures this handle instead of the raw pointer and resolves it at click time,
  // so a button that outlives the handler does nothing.
  engine::Ref<MainMenuHandler> self(this);
  auto hook = [&](engine::Ref<engine::Button>& b, void (MainMenuHandler::*fn)()) {
    if (engine::Button* button = b.get())
      button->clicked.Add([self, fn] {
        if (MainMenuHandler* h = self.get()) (h->*fn)();
      });
  };
  hook(playButton, &MainMenuHandler::PlayButtonClick);
  hook(levelsButton, &MainMenuHandler::LevelButtonClick);
  hook(settingButton, &MainMenuHandler::SettingButtonClick);
}

void MainMenuHandler::PlayButtonClick() {
  // Without a game master the press is only logged, but the click sound is still requested.
  if (GameMaster* gm = GameMaster::Instance.get())
    gm->PlayGame();
  else
    engine::log::Error("MainMenuHandler: no game master to start the game");
  scene::PlayClickSound();
}

void MainMenuHandler::LevelButtonClick() {
  scene::ShowSelectLevelPanel();
  scene::PlayClickSound();
}

void MainMenuHandler::SettingButtonClick() {
  scene::ShowSettingPanel();
  scene::PlayClickSound();
}

}  // namespace game

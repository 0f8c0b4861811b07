/*
 * Starts a routine that loads the main menu scene and, once a frame until the load is done, copies
 * its progress to the bar.
 */
#include "core/Loading.h"

#include "engine/Engine.h"
#include "engine/content/Registry.h"
#include "engine/ui/Slider.h"

namespace game {

MF_REGISTER(Loading) {
  r.field("loadingBar", &Loading::loadingBar);
  r.field("progress", &Loading::progress);
}

// A progress of 0.45 gives 0.5; from 0.9 on the clamp holds the bar at 1.
float Loading::BarValue(float loadProgress) { return engine::math::Clamp01(loadProgress / 0.9f); }

void Loading::Start() { engine::StartRoutine(this, LoadMainMenu()); }

engine::Routine Loading::LoadMainMenu() {
  auto op = engine::Engine::Get().scenes.LoadSceneAsync("MainMenuScene");
  while (!op->isDone) {
    if (engine::Slider* bar = loadingBar.get()) bar->SetValue(BarValue(op->progress));
    co_await engine::NextFrame{};
  }
}

}  // namespace game

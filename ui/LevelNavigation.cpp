/*
 * Keeps the level label and the two arrow buttons in step with the level manager's index and the
 * saved progress. A click first changes the level and then calls UpdateUI, so the new index is the
 * one shown. Without a level manager the index counts as 0.
 */
#include "ui/LevelNavigation.h"

#include "core/GameMaster.h"
#include "core/LevelManager.h"
#include "engine/content/Registry.h"
#include "ui/OnClick.h"

namespace game {

namespace {
void Show(engine::Ref<engine::Button>& b, bool on) {
  if (b) b->gameObject()->SetActive(on);
}
}  // namespace

void LevelNavigation::Awake() {
  OnClick(nextLevel.get(), this, &LevelNavigation::NextButtonClick);
  OnClick(prevLevel.get(), this, &LevelNavigation::PrevButtonClick);
}

void LevelNavigation::Start() { UpdateUI(); }

void LevelNavigation::UpdateUI() {
  LevelManager* levels = LevelManager::Instance();
  int current = levels ? levels->CurrentLevelIndex : 0;
  GameMaster* gm = GameMaster::Instance.get();
  int last = gm ? gm->playerData.LastCompletedLevel : 0;
  // Without any completed level there is nowhere to go, so both buttons are hidden.
  if (!gm || last == 0) {
    Show(prevLevel, false);
    Show(nextLevel, false);
  } else if (current == last + 1) {
    Show(prevLevel, true);
    Show(nextLevel, false);
  } else if (current < last + 1) {
    // With 4 as the last completed level, level 5 shows only previous, levels 2 to 4 show both,
    // and level 1 shows only next.
    Show(prevLevel, current != 1);
    Show(nextLevel, true);
  }
  if (levelText) levelText->SetText("LVL " + std::to_string(current));
}

void LevelNavigation::NextButtonClick() {
  if (auto* levels = LevelManager::Instance()) levels->NextLevel();
  UpdateUI();
}

void LevelNavigation::PrevButtonClick() {
  if (auto* levels = LevelManager::Instance()) levels->PrevLevel();
  UpdateUI();
}

MF_REGISTER(LevelNavigation) {
  r.field("prevLevel", &LevelNavigation::prevLevel);
  r.field("nextLevel", &LevelNavigation::nextLevel);
  r.field("levelText", &LevelNavigation::levelText);
  r.op("UpdateUI", &LevelNavigation::UpdateUI);
  r.op("NextButtonClick", &LevelNavigation::NextButtonClick);
  r.op("PrevButtonClick", &LevelNavigation::PrevButtonClick);
}

}  // namespace game

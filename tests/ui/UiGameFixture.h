/*
 * Gives UI tests a started game master and searches the active scene for objects by name. Both
 * searches pass over objects that are waiting to be destroyed, so a test sees only what will
 * remain.
 */
#pragma once
// A game master (with its level manager) in an empty scene, and helpers to find what the game
// created.
#include <functional>
#include <string>

#include "core/CoreFixture.h"
#include "core/GameMaster.h"
#include "core/LevelManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"

namespace uigametest {

class UiGameTest : public coretest::CoreTest {
 protected:
  game::GameMaster* CreateGameMaster(int totalLevel = 30, int lastCompleted = 0) {
    auto* obj = engine::GameObject::Create("GameMaster");
    // Inactive until the level manager and its level total are in place, so that neither component
    // starts half set up.
    obj->SetActive(false);
    auto* gm = obj->AddComponent<game::GameMaster>();
    obj->AddComponent<game::LevelManager>()->TotalLevel = totalLevel;
    obj->SetActive(true);
    run->Step(1);
    // Set after the step, so that nothing done to the player data at start can overwrite it.
    gm->playerData.LastCompletedLevel = lastCompleted;
    return gm;
  }
  engine::Scene& scene() { return *run->engine().scenes.GetActiveScene(); }
  int CountRoots(const std::string& name) {
    int n = 0;
    for (auto& r : scene().roots()) n += r->name == name && !r->destroyPending();
    return n;
  }
  engine::GameObject* Find(const std::string& name) {
    std::function<engine::GameObject*(engine::GameObject*)> find =
        [&](engine::GameObject* o) -> engine::GameObject* {
      // An object awaiting destruction is not returned itself, but its children are still
      // searched.
      if (o->name == name && !o->destroyPending()) return o;
      for (auto& c : o->children())
        if (auto* f = find(c.get())) return f;
      return nullptr;
    };
    for (auto& r : scene().roots())
      if (auto* f = find(r.get())) return f;
    return nullptr;
  }
};

}  // namespace uigametest

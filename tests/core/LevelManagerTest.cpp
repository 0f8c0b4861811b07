// Placing, moving between and reloading levels, with the placeholder level content.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/LevelManager.h"
#include "core/LoadLevelGameObjects.h"
#include "engine/object/Scene.h"

using namespace game;
using engine::GameObject;

namespace {

class LevelManagerTest : public coretest::CoreTest {
 protected:
  LevelManagerTest() {
    lm = GameObject::Create("GameMaster")->AddComponent<LevelManager>();
    lm->TotalLevel = 3;
  }
  // The placed level objects left after the frame's destruction.
  std::vector<GameObject*> Placed() {
    run->Step(1);
    std::vector<GameObject*> out;
    for (auto& r : run->engine().scenes.GetActiveScene()->roots())
      if (r->name.rfind("Level", 0) == 0) out.push_back(r.get());
    return out;
  }
  // The one placed object's name, and whether its children are those of the template at `path`.
  std::string PlacedFile(const std::string& path) {
    auto placed = Placed();
    if (placed.size() != 1) return "count " + std::to_string(placed.size());
    auto tpl = engine::Resources::Load(path);
    if (!tpl) return "no template " + path;
    std::vector<std::string> want, got;
    for (auto& c : tpl->roots[0].children) want.push_back(c.name);
    for (auto& c : placed[0]->children()) got.push_back(c->name);
    return placed[0]->name + (want == got ? " from " + path : " from another file");
  }
  LevelManager* lm;
};

TEST_F(LevelManagerTest, StartLevelWithoutAChosenLevelPlacesNothing) {
  lm->StartLevel();
  EXPECT_TRUE(Placed().empty());
  EXPECT_TRUE(logs.lines.empty());
}

TEST_F(LevelManagerTest, ForwardReachesTheEndContentAndStaysThere) {
  // From the last level shipped to the end content, which has no hint or congratulations of its own.
  int total = 0;
  while (LoadLevelGameObjects::LoadGameObjects(total + 1)) ++total;
  ASSERT_GE(total, 1);
  logs.lines.clear();  // the search above ends on a missing file
  const std::string end = std::to_string(total + 1);
  lm->TotalLevel = total;
  lm->CurrentLevelIndex = total;
  lm->StartLevel();
  const std::string last = "LevelPrefabs/level" + std::to_string(total);
  EXPECT_EQ(PlacedFile(last), "Level" + std::to_string(total) + " from " + last);
  lm->NextLevel();
  EXPECT_EQ(lm->CurrentLevelIndex, total + 1);
  EXPECT_EQ(PlacedFile("LevelPrefabs/levelEnd"), "Level" + end + " from LevelPrefabs/levelEnd");
  EXPECT_TRUE(logs.Has("Load END LEVEL info Prefab"));
  // Nothing is looked up for the end content, so nothing is reported missing.
  EXPECT_EQ(logs.Count(engine::log::Level::Error), 0) << logs.All();
  EXPECT_TRUE(logs.Has("LevelManager => NextLevel(): " + end));
  lm->NextLevel();
  EXPECT_EQ(lm->CurrentLevelIndex, total + 1);
  EXPECT_EQ(PlacedFile("LevelPrefabs/levelEnd"), "Level" + end + " from LevelPrefabs/levelEnd");
}

TEST_F(LevelManagerTest, BackwardStopsAtTheLastLevelAndAtOne) {
  lm->CurrentLevelIndex = 4;
  lm->StartLevel();
  lm->PrevLevel();
  EXPECT_EQ(lm->CurrentLevelIndex, 3);
  EXPECT_EQ(PlacedFile("LevelPrefabs/level3"), "Level3 from LevelPrefabs/level3");
  lm->CurrentLevelIndex = 1;
  lm->PrevLevel();
  EXPECT_EQ(lm->CurrentLevelIndex, 1);
  EXPECT_EQ(PlacedFile("LevelPrefabs/level1"), "Level1 from LevelPrefabs/level1");
  EXPECT_TRUE(logs.Has("LevelManager => PrevLevel()"));
}

TEST_F(LevelManagerTest, ReloadPlacesAFreshCopyOfTheSameLevel) {
  lm->CurrentLevelIndex = 2;
  lm->StartLevel();
  GameObject* first = Placed().at(0);
  engine::Ref<GameObject> firstRef(first);
  lm->ReloadLevel();
  auto placed = Placed();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(placed[0]->name, "Level2");
  EXPECT_EQ(lm->currLevelObj.get(), placed[0]);
  EXPECT_EQ(lm->CurrentLevelIndex, 2);
}

TEST_F(LevelManagerTest, MissingLevelIsLoggedAndNothingIsPlaced) {
  // A number far beyond the levels shipped, so adding levels keeps it missing.
  lm->TotalLevel = 1000;
  lm->CurrentLevelIndex = 999;
  lm->StartLevel();
  EXPECT_TRUE(Placed().empty());
  EXPECT_EQ(logs.Count("Cannot load Game Prefab at level 999"), 1);
  EXPECT_EQ(logs.Count("Cannot load Hint Prefab at level 999"), 0);
  lm->SkipLevel();
  EXPECT_TRUE(logs.Has(" SkipLevel Process"));
  EXPECT_EQ(lm->CurrentLevelIndex, 999);
}

TEST_F(LevelManagerTest, TheNamedLevelMayOnlyNameALevelFile) {
  EXPECT_NE(LoadLevelGameObjects::LoadGameObjects(std::string("End")), nullptr);
  for (const char* bad : {"/../../Scenes/GameScene", "1/../../Scenes/GameScene", "..", ""}) {
    EXPECT_EQ(LoadLevelGameObjects::LoadGameObjects(std::string(bad)), nullptr) << bad;
  }
  EXPECT_EQ(logs.CountContaining("it must name a file in LevelPrefabs/", engine::log::Level::Error), 4);
}

}  // namespace

// The singleton accessor: lookup, the created fallback, scene changes and the quit state.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/Singleton.h"
#include "engine/object/Scene.h"

using engine::GameObject;

namespace {

// Checks how Instance() of a singleton component resolves: a component already in the scene wins,
// an absent one is created on a named object in the don't-destroy scene, and after shutdown the
// answer is null with a warning. The tests work on the engine and captured logs held by the shared
// fixture, and count root objects by name to tell a lookup from a creation.
class HintManager : public game::Singleton<HintManager> {
 public:
  int value = 0;
  HintManager* seenInAwake = nullptr;
  // Asks from inside Awake, so a created instance has to be registered or findable before its own
  // Awake runs.
  void Awake() override { seenInAwake = Instance(); }
};

class NotAHintManager : public engine::Component {};

int ObjectsNamed(engine::Scene& s, const std::string& name) {
  int n = 0;
  for (auto& r : s.roots()) n += r->name == name;
  return n;
}

using SingletonTest = coretest::CoreTest;

TEST_F(SingletonTest, FindsTheSceneInstanceAndCreatesNothing) {
  // Another component type comes first in the scene, so a lookup that ignored the type would
  // return the wrong one.
  GameObject::Create("Other")->AddComponent<NotAHintManager>();
  auto* held = GameObject::Create("Hints")->AddComponent<HintManager>();
  held->value = 7;
  EXPECT_EQ(HintManager::Instance(), held);
  EXPECT_EQ(HintManager::Instance(), held);
  auto& keep = run->engine().scenes.dontDestroyScene();
  EXPECT_EQ(ObjectsNamed(keep, "HintManager (Singleton)"), 0);
  EXPECT_EQ(held->gameObject()->scene(), run->engine().scenes.GetActiveScene());  // not marked to survive
}

TEST_F(SingletonTest, CreatesOneNamedSurvivingInstanceWhenThereIsNone) {
  HintManager* first = HintManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name, "HintManager (Singleton)");
  EXPECT_EQ(first->seenInAwake, first);
  EXPECT_EQ(HintManager::Instance(), first);
  auto& keep = run->engine().scenes.dontDestroyScene();
  // Exactly one after several calls, the one inside Awake included: no call made a duplicate.
  EXPECT_EQ(ObjectsNamed(keep, "HintManager (Singleton)"), 1);
  // A scene change leaves the created one in place.
  run->engine().scenes.CreateEmptyScene("Next");
  EXPECT_EQ(HintManager::Instance(), first);
}

TEST_F(SingletonTest, ASceneInstanceGoneWithItsSceneIsReplacedByTheNewScenes) {
  auto* old = GameObject::Create("Hints")->AddComponent<HintManager>();
  EXPECT_EQ(HintManager::Instance(), old);
  run->engine().scenes.CreateEmptyScene("Next");
  auto* fresh = GameObject::Create("Hints")->AddComponent<HintManager>();
  EXPECT_EQ(HintManager::Instance(), fresh);
  // One removed in this frame still answers until the frame ends; then the scene has none.
  GameObject::Destroy(fresh->gameObject());
  EXPECT_EQ(HintManager::Instance(), fresh);
  run->Step(1);
  HintManager* created = HintManager::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject()->name, "HintManager (Singleton)");
}

TEST_F(SingletonTest, AfterTheQuitNotificationInstanceWarnsAndReturnsNull) {
  GameObject::Create("Hints")->AddComponent<HintManager>();
  // Shutdown comes while the fixture still holds the engine, so null here is due to the quit
  // state, although a HintManager had been placed.
  run->engine().Shutdown();
  EXPECT_EQ(HintManager::Instance(), nullptr);
  EXPECT_EQ(logs.Count("[Singleton] Instance 'HintManager' already destroyed. Returning null."), 1);
  // The next run of the engine starts afresh.
  StartEngine();
  EXPECT_NE(HintManager::Instance(), nullptr);
}

}  // namespace

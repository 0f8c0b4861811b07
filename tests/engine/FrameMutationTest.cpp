// The engine's lists grow while the frame walks them: every phase of a frame adds a module, a
// component, a listener and a timer, and the frame goes on over what was there when the phase began.
// (Run under the address sanitizer, a list that moves under its loop is a use-after-free here.)
#include <gtest/gtest.h>

#include <map>

#include "TestComponents.h"
#include "engine/object/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/time/Routine.h"

using namespace engine;

namespace {

class InertModule : public EngineModule {
 public:
  explicit InertModule(int order) : order_(order) {}
  int order() const override { return order_; }

 private:
  int order_;
};

class InertComponent : public Component {};

std::map<std::string, int> g_ran;  // phase → times it ran in the growing pieces
GameObject* g_holder = nullptr;    // where the new components go

// What one phase adds: a module somewhere in the order (before and after the running one), a
// component, a listener and a timer.
void Grow(const std::string& phase) {
  if (!g_holder) return;  // the run is over
  ++g_ran[phase];
  Engine& e = Engine::Get();
  static int n = 0;
  e.AddModule<InertModule>((n++ % 7) * 100 - 300);
  g_holder->AddComponent<InertComponent>();
  e.scenes.sceneLoaded.Add([](Scene&, LoadSceneMode) {});
  e.timers.Once(nullptr, 0, [] {});
}

class GrowingModule : public EngineModule {
 public:
  void PreUpdate() override { Grow("PreUpdate"); }
  void FixedStep(float) override { Grow("FixedStep"); }
  void PostUpdate() override { Grow("PostUpdate"); }
  void LateFrame() override { Grow("LateFrame"); }
  void EndFrame() override { Grow("EndFrame"); }
  void OnSceneUnloading() override { Grow("OnSceneUnloading"); }
};

Routine Growing() {
  for (;;) {
    Grow("routine");
    co_await NextFrame{};
  }
}

class GrowingComponent : public Component {
 public:
  void Start() override {
    Grow("Start");
    StartRoutine(this, Growing());
  }
  void FixedUpdate() override { Grow("FixedUpdate"); }
  void Update() override {
    Grow("Update");
    Engine::Get().timers.Once(this, 0, [] { Grow("timer"); });
    // One that dies each frame, so OnDisable and OnDestroy run in the deferred destruction.
    GameObject* copy = GameObject::Create("Doomed");
    copy->SetActive(false);
    copy->AddComponent<GrowingComponent>()->doomed = true;
    copy->SetActive(true);
  }
  void LateUpdate() override { Grow("LateUpdate"); }
  void OnDisable() override { Grow("OnDisable"); }
  void OnDestroy() override { Grow("OnDestroy"); }
  bool doomed = false;
  void OnEnable() override {
    if (doomed) GameObject::Destroy(gameObject());
  }
};

TEST(FrameMutationTest, EveryPhaseMayAddModulesComponentsListenersAndTimers) {
  enginetest::FixtureContent content;
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  g_ran.clear();
  g_holder = GameObject::Create("Holder");
  GameObject::DontDestroyOnLoad(g_holder);
  run.engine().AddModule<GrowingModule>();
  GameObject* grower = GameObject::Create("Grower");
  GameObject::DontDestroyOnLoad(grower);
  grower->AddComponent<GrowingComponent>();
  // Events raised from inside the frame add listeners to their own list while it is raised.
  run.engine().scenes.sceneLoaded.Add([](Scene&, LoadSceneMode) { Grow("sceneLoaded"); });

  const int frames = 5;
  run.Step(frames);
  run.engine().scenes.LoadScene("First");
  run.Step(1);

  // Each growing piece ran once per frame and phase: nothing added during a pass ran in it or made
  // the pass skip or repeat one.
  EXPECT_EQ(g_ran["PreUpdate"], frames + 1);
  EXPECT_EQ(g_ran["PostUpdate"], frames + 1);
  EXPECT_EQ(g_ran["LateFrame"], frames + 1);
  EXPECT_EQ(g_ran["EndFrame"], frames + 1);
  EXPECT_EQ(g_ran["Start"], 1);
  EXPECT_EQ(g_ran["LateUpdate"], frames + 1);
  EXPECT_EQ(g_ran["timer"], frames + 1);
  EXPECT_EQ(g_ran["sceneLoaded"], 1);
  EXPECT_EQ(g_ran["OnSceneUnloading"], 1);
  EXPECT_GT(g_ran["FixedUpdate"], 0);
  EXPECT_EQ(g_ran["FixedStep"], g_ran["FixedUpdate"]);
  EXPECT_GE(g_ran["routine"], frames);
  // A Doomed copy per frame: enabled, started no more, destroyed at the end of its frame.
  EXPECT_EQ(g_ran["OnDestroy"], frames + 1);
  EXPECT_EQ(g_ran["Update"], frames + 1);

  int grown = 0;
  for (auto& [phase, times] : g_ran) grown += times;
  EXPECT_EQ(g_holder->components().size(), static_cast<size_t>(grown));
  g_holder = nullptr;
}

}  // namespace

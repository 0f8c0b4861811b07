// Scenes: loading at the end of the frame or in the background, the loaded notification, objects that
// survive scene changes, and finding objects and components in the loaded scenes.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestComponents.h"
#include "engine/object/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "support/LogCapture.h"
#include "support/SingleThreaded.h"

using namespace engine;
using namespace enginetest;

namespace {

// Notes the active scene at each hook of the frame.
class Watcher : public Component {
 public:
  // The hooks use this without a check, so a test must set it before the first frame, pause or
  // teardown reaches the component.
  std::vector<std::string>* out = nullptr;
  std::string load;  // a scene to load from Update
  void Update() override {
    out->push_back("Update in " + Engine::Get().scenes.GetActiveScene()->name);
    // The exchange empties load before the request is made, so a later Update does not ask for the
    // scene again.
    if (!load.empty()) Engine::Get().scenes.LoadScene(std::exchange(load, {}));
  }
  void LateUpdate() override { out->push_back("LateUpdate in " + Engine::Get().scenes.GetActiveScene()->name); }
  void OnDestroy() override { out->push_back("OnDestroy"); }
  void OnApplicationPause(bool paused) override { out->push_back(paused ? "paused" : "resumed"); }
};

// Notes when the engine tells its modules that the scene goes.
class UnloadWatcher : public EngineModule {
 public:
  explicit UnloadWatcher(std::vector<std::string>* out) : out_(out) {}
  void OnSceneUnloading() override { out_->push_back("modules told"); }

 private:
  // Not owned. The vector must outlive the engine that holds this module.
  std::vector<std::string>* out_;
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    // The listener is added before the first load, and the log is cleared after it, so every test
    // begins in First with an empty log.
    run.engine().scenes.sceneLoaded.Add([this](Scene& s, LoadSceneMode mode) {
      // Find passes over inactive objects, so the suffix appears only if the new scene's objects
      // are already in place when the notification comes. Board belongs to Second and Egg to
      // First.
      log.push_back("loaded " + s.name + " " + LoadSceneModeName(mode) +
                    (GameObject::Find("Board") || GameObject::Find("Egg") ? " (objects awake)" : ""));
    });
    run.LoadScene("First");
    log.clear();
  }
  SceneManager& scenes() { return run.engine().scenes; }
  // Members are built in the order of declaration, so the content root points at the fixtures
  // before the constructor's body loads First.
  FixtureContent content;
  std::vector<std::string> log;  // outlives the runner, whose teardown still reports
  HeadlessRunner run;
};

TEST_F(SceneTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
  ASSERT_EQ(scenes().GetActiveScene()->name, "First");
  // The watcher sits on an object of First, so its OnDestroy marks the moment the old scene goes.
  auto* w = GameObject::Find("Egg")->AddComponent<Watcher>();
  w->out = &log;
  w->load = "Second";
  run.engine().AddModule<UnloadWatcher>(&log);
  run.Step(1);
  // Update asks for the scene, yet LateUpdate still sees First. The modules hear of the unloading
  // while the old objects exist, and the loaded notification comes last.
  EXPECT_EQ(log, (std::vector<std::string>{"Update in First", "LateUpdate in First", "modules told", "OnDestroy",
                                           "loaded Second Single (objects awake)"}));
  EXPECT_EQ(scenes().GetActiveScene()->name, "Second");
  EXPECT_FALSE(GameObject::Find("Egg"));
  EXPECT_TRUE(GameObject::Find("Board"));
}

TEST_F(SceneTest, SurvivorsKeepTheirWholeTree) {
  GameObject* keeper = GameObject::Find("Keeper");
  // A Ref turns false once its target is destroyed, so it can be tested after the scene change,
  // when a plain pointer might dangle.
  Ref<Probe> keeperProbe = keeper->GetComponent<Probe>();
  Ref<GameObject> egg = GameObject::Find("Egg");
  // Egg is a child of Level, so this mark has to keep the whole tree under Level, not Egg alone.
  GameObject::DontDestroyOnLoad(GameObject::Find("Level/Egg"));
  GameObject::DontDestroyOnLoad(keeper);
  scenes().LoadScene("Second");
  run.Step(1);
  EXPECT_TRUE(keeperProbe) << "kept";
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_TRUE(egg) << "a child marked keeps its root";
  EXPECT_TRUE(GameObject::Find("Level/Hidden") == nullptr) << "inactive objects are not found";
  EXPECT_TRUE(keeper->scene() == &scenes().dontDestroyScene());

  // First brings a Keeper of its own, so a lookup by name could now find either one. The Ref tests
  // the original.
  scenes().LoadScene("First");
  run.Step(1);
  EXPECT_TRUE(keeperProbe) << "still kept after a second change";
}

TEST_F(SceneTest, LoadSceneAsyncReportsProgressThenSwitches) {
  auto op = scenes().LoadSceneAsync("Second");
  std::vector<float> progress;
  int frames = 0;
  // The file is read on another thread: give it real time, a frame per millisecond.
  auto start = std::chrono::steady_clock::now();
  // The deadline turns a load that never ends into a failed test instead of a hang.
  while (!op->isDone && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    float p = op->progress;
    progress.push_back(p);
    EXPECT_GE(p, 0.f);
    // While the load is pending, progress stays at 0.9 or below. It reaches 1 only with the
    // switch, which happens inside a Step.
    EXPECT_LE(p, 0.9f);
    EXPECT_EQ(scenes().GetActiveScene()->name, "First") << "no switch before it is done";
    run.Step(1);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(op->isDone) << "progress " << progress.front() << " … " << progress.back() << " in " << frames;
  EXPECT_FALSE(op->failed);
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  // Equal neighbours count as sorted, so progress may stand still between frames but may not fall
  // back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(scenes().GetActiveScene()->name, "Second");
  EXPECT_EQ(log, std::vector<std::string>{"loaded Second Single (objects awake)"});
}

TEST_F(SceneTest, AMalformedSceneLeavesTheActiveOne) {
  testing_support::LogCapture logs;
  // The same broken scene goes through both ways of loading, first at the end of a frame and then
  // in the background. Neither may touch First.
  scenes().LoadScene("Broken");
  run.Step(1);
  auto op = scenes().LoadSceneAsync("Broken");
  auto start = std::chrono::steady_clock::now();
  while (!op->isDone && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    run.Step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(op->isDone);
  EXPECT_TRUE(op->failed);
  EXPECT_EQ(scenes().GetActiveScene()->name, "First");
  EXPECT_TRUE(GameObject::Find("Egg"));
  // The message carries the path into the file, here the type of the first component of the first
  // object.
  EXPECT_TRUE(logs.Contains("Scenes/Broken: /objects/0/components/0/type: unknown component type \"Nope\""))
      << logs.All();
  EXPECT_TRUE(logs.Contains("SCENE: cannot load scene \"Broken\""));
  // A failed load sends no loaded notification.
  EXPECT_TRUE(log.empty());
}

// Without threads the file is read on the main thread as the next frame starts, and that frame
// switches, as a threaded load does for a headless run that waits for the read.
TEST_F(SceneTest, WithoutThreadsABackgroundLoadIsReadAndSwitchedInTheNextFrame) {
  testing_support::SingleThreaded noThreads;
  testing_support::LogCapture logs;
  // The cases share one runner, so their order matters: Broken must leave Second active, which the
  // first case switched to.
  struct Case {
    const char* scene;
    bool fails;
    const char* activeAfter;
  } cases[] = {{"Second", false, "Second"}, {"Broken", true, "Second"}};
  for (const Case& c : cases) {
    auto op = scenes().LoadSceneAsync(c.scene);
    EXPECT_FALSE(scenes().backgroundLoadReading()) << c.scene << ": nothing to wait for between frames";
    EXPECT_FALSE(op->isDone) << c.scene;
    run.Step(1);
    EXPECT_TRUE(op->isDone) << c.scene;
    EXPECT_EQ(op->failed, c.fails) << c.scene;
    // A failed load is done as well, but its progress stays at 0.9, so progress alone cannot tell
    // a caller that the load has ended.
    EXPECT_FLOAT_EQ(op->progress, c.fails ? 0.9f : 1.f) << c.scene;
    EXPECT_EQ(scenes().GetActiveScene()->name, c.activeAfter) << c.scene;
  }
  EXPECT_TRUE(logs.Contains("SCENE: cannot load scene \"Broken\"")) << logs.All();
}

TEST_F(SceneTest, FindByNameOrPathAndTheFirstActiveComponentOfAType) {
  struct FindCase {
    const char* query;
    const char* found;  // nullptr: nothing
  };
  // A path is followed from parent to child and may begin with a slash. Egg/Level names the same
  // two objects in the wrong order and finds nothing.
  const FindCase finds[] = {{"Egg", "Egg"},      {"Level/Egg", "Egg"},      {"/Level/Egg", "Egg"},
                            {"Hidden", nullptr}, {"Level/Hidden", nullptr}, {"Egg/Level", nullptr},
                            {"Nope", nullptr}};
  for (auto& f : finds) {
    GameObject* o = GameObject::Find(f.query);
    if (f.found)
      EXPECT_TRUE(o && o->name == f.found) << f.query;
    else
      EXPECT_EQ(o, nullptr) << f.query;
  }

  EXPECT_EQ(FindObjectOfType<Probe>()->text, "keeper");
  GameObject::Find("Keeper")->GetComponent<Probe>()->SetEnabled(false);
  EXPECT_EQ(FindObjectOfType<Probe>()->text, "egg") << "disabled and inactive ones are passed over";
  // Enabled again because the last check of this test expects the lookup to come back to this
  // Probe.
  GameObject::Find("Keeper")->GetComponent<Probe>()->SetEnabled(true);
  EXPECT_EQ(FindObjectOfType<FadeProbe>(), nullptr);

  // This moves Keeper out of the active scene, so after the load its Probe is found only once the
  // active scene has none to offer.
  GameObject::DontDestroyOnLoad(GameObject::Find("Keeper"));
  scenes().LoadScene("Second");
  run.Step(1);
  EXPECT_EQ(FindObjectOfType<Probe>()->text, "board") << "the active scene comes first";
  // No frame follows, so the lookup has to skip Board while its destruction is still pending.
  GameObject::Destroy(GameObject::Find("Board"));
  EXPECT_EQ(FindObjectOfType<Probe>()->text, "keeper") << "one being destroyed is passed over";
}

TEST_F(SceneTest, PauseAndResumeReachComponents) {
  auto* w = GameObject::Find("Egg")->AddComponent<Watcher>();
  w->out = &log;
  // No frame is stepped: Pause itself has to call the components before it returns.
  run.engine().Pause(true);
  run.engine().Pause(false);
  EXPECT_EQ(log, (std::vector<std::string>{"paused", "resumed"}));
}

}  // namespace

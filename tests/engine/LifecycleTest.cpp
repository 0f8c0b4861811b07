// The component life cycle: which hooks run, in which order, for the situations the game relies on.
#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/platform/HeadlessRunner.h"

using namespace engine;

namespace {

// Shared by the components of this file, so one vector holds the order of calls across objects.
// The tests clear it once their scene exists, which keeps the calls of an earlier test out of the
// comparison.
std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  // The label comes in through the constructor because adding a component to an active object runs
  // Awake and OnEnable before AddComponent returns. A label assigned afterwards would be missing
  // from those two entries.
  explicit Recorder(std::string l = "") : label(std::move(l)) {}
  std::string label;
  bool destroySelfInUpdate = false;
  void Awake() override { g_calls.push_back(label + ":Awake"); }
  void OnEnable() override { g_calls.push_back(label + ":OnEnable"); }
  void Start() override { g_calls.push_back(label + ":Start"); }
  void Update() override {
    g_calls.push_back(label + ":Update");
    // Destroy only marks the object here. Other components still get their Update in this frame,
    // while this one gets no LateUpdate any more.
    if (destroySelfInUpdate) GameObject::Destroy(gameObject());
  }
  void LateUpdate() override { g_calls.push_back(label + ":LateUpdate"); }
  void OnDisable() override { g_calls.push_back(label + ":OnDisable"); }
  void OnDestroy() override { g_calls.push_back(label + ":OnDestroy"); }
  void OnApplicationQuit() override { g_calls.push_back(label + ":Quit"); }
};

MF_REGISTER(Recorder) { r.field("label", &Recorder::label); }

// A test program links all its objects, so its own types can register as it starts.
[[maybe_unused]] const bool kRecorderRegistered =
    (engine::ComponentRegistry::AddTypeList(&RegisterRecorderType), true);

// The active state is set before the component is added, so with active false the recorder joins
// an inactive object and its Awake waits for the activation.
GameObject* MakeRecorder(const std::string& label, Transform* parent = nullptr, bool active = true) {
  auto* o = GameObject::Create(label, parent);
  o->SetActive(active);
  o->AddComponent<Recorder>(label);
  return o;
}

using Steps = std::vector<std::string>;

// One row of the table: act drives the runner, and expected is the whole content of g_calls
// afterwards. An act that clears g_calls halfway is compared from that point on.
struct Situation {
  const char* name;
  std::function<void(HeadlessRunner&)> act;
  Steps expected;
};

class LifecycleTest : public ::testing::TestWithParam<Situation> {};

// The runner is a local that dies after the comparison, so hooks run by its teardown cannot reach
// the list being compared.
TEST_P(LifecycleTest, CallOrder) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  g_calls.clear();
  GetParam().act(run);
  EXPECT_EQ(g_calls, GetParam().expected) << GetParam().name;
}

const Situation kSituations[] = {
    {"instantiate active, then two frames",
     [](HeadlessRunner& r) {
       MakeRecorder("a");
       // Awake and OnEnable are already in the list from MakeRecorder. The two frames add one
       // Start, before the first Update, and then two pairs of Update and LateUpdate.
       r.Step(2);
     },
     {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}},
    {"instantiate inactive: nothing until activated",
     [](HeadlessRunner& r) {
       auto* o = GameObject::Create("holder");
       o->SetActive(false);
       // Setting the label after AddComponent is early enough here, because the inactive object
       // holds Awake back until SetActive(true).
       o->AddComponent<Recorder>()->label = "a";
       r.Step(1);
       // A marker in the list: nothing before it shows that the frame above called no hook, and
       // Awake after it belongs to the activation.
       g_calls.push_back("--");
       o->SetActive(true);
       r.Step(1);
     },
     {"--", "a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}},
    {"deactivate a parent disables the children, reactivating re-enables without a second Awake",
     [](HeadlessRunner& r) {
       auto* p = MakeRecorder("p");
       MakeRecorder("c", &p->transform());
       r.Step(1);
       g_calls.clear();
       p->SetActive(false);
       r.Step(1);
       // No frame follows, so the two OnEnable entries must come from inside SetActive itself.
       // Both ways the parent is told before the child.
       p->SetActive(true);
     },
     {"p:OnDisable", "c:OnDisable", "p:OnEnable", "c:OnEnable"}},
    {"destroy during Update: disable then destroy at the end of the frame",
     [](HeadlessRunner& r) {
       auto* a = MakeRecorder("a");
       // The flag can be set this late because Update first runs in the Step below.
       a->GetComponent<Recorder>()->destroySelfInUpdate = true;
       MakeRecorder("b");
       r.Step(1);
       r.Step(1);
     },
     {"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start", "a:Update", "b:Update",
      "b:LateUpdate", "a:OnDisable", "a:OnDestroy", "b:Update", "b:LateUpdate"}},
    {"disabling a component only",
     [](HeadlessRunner& r) {
       auto* a = MakeRecorder("a");
       r.Step(1);
       g_calls.clear();
       // The object stays active, only the component is switched off. The frame in between adds
       // nothing, and the frame after enabling adds Update and LateUpdate but no second Start.
       a->GetComponent<Recorder>()->SetEnabled(false);
       r.Step(1);
       a->GetComponent<Recorder>()->SetEnabled(true);
       r.Step(1);
     },
     {"a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"}},
    {"destroy a parent: every OnDisable first, then OnDestroy children first",
     [](HeadlessRunner& r) {
       auto* p = MakeRecorder("p");
       MakeRecorder("c", &p->transform());
       r.Step(1);
       g_calls.clear();
       GameObject::Destroy(p);
       // Separates the request from its effect: Destroy returns without having called a hook, and
       // all four hooks follow in the frame below. Neither object gets an Update in that frame,
       // although both were started.
       g_calls.push_back("--");
       r.engine().Frame(0);  // the end of the current frame
     },
     {"--", "p:OnDisable", "c:OnDisable", "c:OnDestroy", "p:OnDestroy"}},
    {"quit: the quit notification, then teardown",
     [](HeadlessRunner& r) {
       MakeRecorder("a");
       r.Step(1);
       g_calls.clear();
       // Called by hand rather than left to the runner's destructor, so that the teardown hooks
       // are in g_calls before the comparison.
       r.engine().Shutdown();
     },
     {"a:Quit", "a:OnDisable", "a:OnDestroy"}},
};

// Tests are named by index because googletest accepts only letters, digits and underscores in a
// name, and the situations are described in sentences.
INSTANTIATE_TEST_SUITE_P(Situations, LifecycleTest, ::testing::ValuesIn(kSituations),
                         [](const auto& c) { return "case" + std::to_string(c.index); });

// Components with only some of the frame hooks, as the frame loops see them.
class UpdateOnly : public Component {
 public:
  std::string label;
  void Update() override { g_calls.push_back(label + ":Update"); }
};
MF_REGISTER(UpdateOnly) { r.field("label", &UpdateOnly::label); }
[[maybe_unused]] const bool kUpdateOnlyRegistered =
    (engine::ComponentRegistry::AddTypeList(&RegisterUpdateOnlyType), true);

class LateBase : public Component {
 public:
  std::string label;
  void LateUpdate() override { g_calls.push_back(label + ":LateUpdate"); }
};
// Covers an inherited hook: the frame loop must call LateUpdate for this type even though the
// class itself declares only Start.
class LateStarter : public LateBase {  // its LateUpdate is its base's
 public:
  void Start() override { g_calls.push_back(label + ":Start"); }
};
class PrivateFixed : public Component {
 public:
  std::string label;

 private:
  // Private on purpose of the case: access is checked on the type a virtual call is made through,
  // so the engine can still reach this override, and it has to be noticed as a hook of the type.
  void FixedUpdate() override { g_calls.push_back(label + ":FixedUpdate"); }
};
class NoFrameHooks : public Component {
 public:
  void Awake() override { g_calls.push_back("quiet:Awake"); }
  void OnEnable() override { g_calls.push_back("quiet:OnEnable"); }
};

// Whichever way a component was made (from its registered type, by AddComponent<T>, or handed over
// ready-made), every hook its type has runs, in the order the components came; one with none of
// them still gets its other calls.
TEST(FrameHooksTest, EachComponentGetsTheHooksItsTypeHas) {
  HeadlessRunner run(1, 0.02f);  // one physics step a frame
  run.engine().scenes.CreateEmptyScene("Test");
  g_calls.clear();
  auto* o = GameObject::Create("holder");
  auto made = ComponentRegistry::Get().Find("UpdateOnly")->create();
  // The label is set before the component is handed over. The cast is needed because the registry
  // hands out its components as the base type.
  static_cast<UpdateOnly*>(made.get())->label = "a";
  o->AddComponent(std::move(made));
  o->AddComponent<LateStarter>()->label = "b";
  o->AddComponent<PrivateFixed>()->label = "c";
  o->AddComponent<NoFrameHooks>();
  o->AddComponent(std::make_unique<Recorder>("e"));
  // Only the last two types override Awake or OnEnable, so the first three add nothing. For the
  // same reason b and c could take their labels after AddComponent.
  EXPECT_EQ(g_calls, (Steps{"quiet:Awake", "quiet:OnEnable", "e:Awake", "e:OnEnable"}));
  g_calls.clear();
  run.Step(2);
  // The first frame gives six entries: both Starts, both Updates, both LateUpdates. The second
  // gives five, led by the FixedUpdate of c, since the first frame made no physics step. Within
  // each hook the order is that of adding: a before e, b before e.
  EXPECT_EQ(g_calls, (Steps{"b:Start", "e:Start", "a:Update", "e:Update", "b:LateUpdate", "e:LateUpdate",
                            "c:FixedUpdate", "a:Update", "e:Update", "b:LateUpdate", "e:LateUpdate"}));
}

}  // namespace

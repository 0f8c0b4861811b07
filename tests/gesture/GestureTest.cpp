// Pointer events, drags and pinches driven through scripted fingers.
#include "physics/PhysicsFixture.h"

#include "engine/content/Registry.h"
#include "engine/gesture/Draggable.h"
#include "engine/gesture/GestureModule.h"
#include "engine/gesture/PinchScale.h"
#include "engine/gesture/PointerEvents.h"
#include "engine/gesture/PointerHandler.h"
#include "engine/input/Input.h"

#include <cmath>

namespace physics_test {
namespace {

std::vector<std::string> g_log;

// A level-script stand-in whose operations content binds to finger events.
class TapLog : public Component {
 public:
  void Down(int arg) { g_log.push_back("down " + std::to_string(arg)); }
  void Up(int arg) { g_log.push_back("up " + std::to_string(arg)); }
  void Tap(int arg) { g_log.push_back("tap " + std::to_string(arg)); }
};

MF_REGISTER(TapLog) {
  r.op("Down", &TapLog::Down);
  r.op("Up", &TapLog::Up);
  r.op("Tap", &TapLog::Tap);
}

// A test program links all its objects, so its own types can register as it starts.
[[maybe_unused]] const bool kTapLogRegistered =
    (engine::ComponentRegistry::AddTypeList(&RegisterTapLogType), true);

// Pins its object's x in LateUpdate, as level scripts constrain dragged things.
class PinX : public Component {
 public:
  float x = 0;
  void LateUpdate() override {
    Vec3 p = transform().position();
    transform().SetPosition({x, p.y, p.z});
  }
};

// Claims every finger that begins in the upper half, as the UI does for its buttons.
class ClaimUpperHalf : public EngineModule {
 public:
  int order() const override { return -100; }
  void PreUpdate() override {
    for (auto& t : Input().touches)
      if (t.phase == TouchPhase::Began && t.position.y > Screen().height / 2) Input().ClaimFinger(t.fingerId);
  }
};

Binding Bind(GameObject* target, const char* op, int arg) {
  Binding b;
  b.type = ComponentRegistry::Get().Find("TapLog");
  b.op = b.type->FindOp(op);
  b.target = target;
  b.hasTarget = true;
  b.arg = arg;
  return b;
}

// A tappable object: PointerEvents bound to the script object's TapLog with `arg`.
Made MakeTappable(const std::string& name, Vec2 pos, GameObject* script, int arg) {
  Made m = MakeBox(name, pos, Body::None, true);
  auto* pe = m.obj->AddComponent<PointerEvents>();
  pe->onFingerDown = {Bind(script, "Down", arg)};
  pe->onFingerUp = {Bind(script, "Up", arg)};
  pe->onTap = {Bind(script, "Tap", arg)};
  return m;
}

class GestureFixture : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    g_log.clear();
    script = GameObject::Create("script");
    script->AddComponent<TapLog>();
    run.RestartScript();
  }
  GameObject* script = nullptr;
};

struct LiftOrder {
  const char* name;
  bool firstLiftsFirst;
};

class TwoFingers : public GestureFixture, public ::testing::WithParamInterface<LiftOrder> {};

TEST_P(TwoFingers, EachLiftReachesTheObjectItsPressBeganOn) {
  Made dog = MakeTappable("dog", {-2, 0}, script, 1);
  Made cat = MakeTappable("cat", {2, 0}, script, 2);
  auto& s = run.script;
  s.Press(0.1f, 1, ToScreen({-2, 0}));
  s.Press(0.2f, 2, ToScreen({2, 0}));
  // Both fingers wander off their objects (and across each other) before lifting.
  s.Move(0.3f, 1, ToScreen({3, 3}));
  s.Move(0.3f, 2, ToScreen({-3, -3}));
  bool first = GetParam().firstLiftsFirst;
  s.Release(0.5f, first ? 1 : 2, ToScreen(first ? Vec2{3, 3} : Vec2{-3, -3}));
  s.Release(0.7f, first ? 2 : 1, ToScreen(first ? Vec2{-3, -3} : Vec2{3, 3}));
  run.StepSeconds(0.4f);
  EXPECT_EQ(GestureModule::Get().PressedObject(1), dog.obj);
  EXPECT_EQ(GestureModule::Get().PressedObject(2), cat.obj);
  run.StepSeconds(0.5f);
  std::vector<std::string> want = {"down 1", "down 2"};
  want.push_back(first ? "up 1" : "up 2");
  want.push_back(first ? "up 2" : "up 1");
  EXPECT_EQ(g_log, want);
  EXPECT_EQ(dog.rec->calls, (std::vector<std::string>{"Down:1", "Up:1"}));
  EXPECT_EQ(cat.rec->calls, (std::vector<std::string>{"Down:2", "Up:2"}));
  EXPECT_EQ(GestureModule::Get().PressedObject(1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Gesture, TwoFingers,
                         ::testing::Values(LiftOrder{"FirstLiftsFirst", true},
                                           LiftOrder{"SecondLiftsFirst", false}),
                         [](const auto& p) { return std::string(p.param.name); });

struct PressCase {
  const char* name;
  float hold;   // seconds between down and up
  Vec2 travel;  // world units moved before the lift
  bool tap;
  float frame = 1.f / 60;  // seconds; past 1/3 s game time is cut, as after a stall
};

class TapTable : public GestureFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(TapTable, TapLongPressOrDrag) {
  MakeTappable("egg", {0, 0}, script, 7);
  const PressCase& c = GetParam();
  run.SetFrameTime(c.frame);
  run.script.Press(0.1f, 0, ToScreen({0, 0}));
  if (c.travel != Vec2{}) run.script.Move(0.1f + c.hold / 2, 0, ToScreen(c.travel));
  run.script.Release(0.1f + c.hold, 0, ToScreen(c.travel));
  run.StepSeconds(c.hold + 0.3f + c.frame);
  std::vector<std::string> want = {"down 7", "up 7"};
  if (c.tap) want.push_back("tap 7");
  EXPECT_EQ(g_log, want) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Gesture, TapTable,
                         ::testing::Values(PressCase{"quick", 0.1f, {}, true},
                                           PressCase{"quick_small_wobble", 0.15f, {0.1f, 0}, true},
                                           PressCase{"long_press", 0.8f, {}, false},
                                           PressCase{"drag", 0.15f, {1.5f, 0}, false},
                                           // The press and the lift share the frame, or lie in two.
                                           PressCase{"quick_on_a_slow_frame", 0.05f, {}, true, 0.4f},
                                           PressCase{"quick_across_slow_frames", 0.25f, {}, true, 0.4f},
                                           PressCase{"long_press_on_slow_frames", 0.8f, {}, false, 0.4f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GestureFixture, PressOnNothingOrClaimedByTheUiReachesNoObject) {
  Engine::Get().AddModule<ClaimUpperHalf>();
  MakeTappable("low", {0, -2}, script, 1);
  Made high = MakeTappable("high", {0, 2}, script, 2);
  run.script.Press(0.1f, 0, ToScreen({3, -3}));  // empty space
  run.script.Release(0.2f, 0, ToScreen({0, -2}));
  run.script.Press(0.3f, 1, ToScreen({0, 2}));  // a button above takes it
  run.script.Release(0.4f, 1, ToScreen({0, 2}));
  run.script.Press(0.5f, 2, ToScreen({0, -2}));
  run.script.Release(0.6f, 2, ToScreen({0, -2}));
  run.StepSeconds(0.8f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"down 1", "up 1", "tap 1"}));
  EXPECT_TRUE(high.rec->calls.empty());
}

TEST_F(GestureFixture, TopMostTargetTakesThePressAndZonesLetItThrough) {
  MakeTappable("under", {0, 0}, script, 1);
  MakeTappable("over", {0, 0}, script, 2);            // later in the tree: on top
  MakeBox("zone", {0, 0}, Body::None, true, {3, 3});  // no pointer component: not a target
  run.script.Press(0.1f, 0, ToScreen({0, 0}));
  run.script.Release(0.2f, 0, ToScreen({0, 0}));
  run.StepSeconds(0.4f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"down 2", "up 2", "tap 2"}));
}

// A script that turns its object by hand: a PointerHandler of its own, no PointerEvents needed.
class TurnByHand : public PointerHandler {
 public:
  int downs = 0, ups = 0;
  void OnPointerDown(const PointerEvent&) override { ++downs; }
  void OnPointerUp(const PointerEvent&) override { ++ups; }
};

TEST_F(GestureFixture, ScriptDerivedFromPointerHandlerTakesPresses) {
  Made sign = MakeBox("sign", {0, 0}, Body::None, false);
  auto* turn = sign.obj->AddComponent<TurnByHand>();
  run.script.Press(0.1f, 0, ToScreen({0, 0}));
  run.script.Release(0.3f, 0, ToScreen({4, 4}));  // lifted far off the sign
  run.script.Press(0.5f, 0, ToScreen({3, 3}));    // begins off the sign
  run.script.Release(0.6f, 0, ToScreen({0, 0}));
  run.StepSeconds(0.8f);
  EXPECT_EQ(turn->downs, 1);
  EXPECT_EQ(turn->ups, 1);
  EXPECT_EQ(sign.rec->calls, (std::vector<std::string>{"Down:0", "Up:0"}));  // every component hears
}

// Drags an object from `from` to `to` over `seconds` with one finger, in small moves.
void ScriptDrag(ScriptedInput& s, int finger, float at, Vec2 from, Vec2 to, float seconds) {
  s.Press(at, finger, ToScreen(from));
  const int n = 10;
  for (int i = 1; i <= n; ++i) s.Move(at + seconds * i / n, finger, ToScreen(math::Lerp(from, to, float(i) / n)));
  s.Release(at + seconds + 0.1f, finger, ToScreen(to));
}

TEST_F(GestureFixture, DraggedKinematicObjectEntersStaticTrigger) {
  Made egg = MakeBox("egg", {-2, 0}, Body::Kinematic, false, {0.5f, 0.5f});
  egg.obj->AddComponent<Draggable>();
  Made basket = MakeBox("basket", {2, 0}, Body::None, true);
  // Grabbed off-centre: the offset stays.
  ScriptDrag(run.script, 0, 0.1f, {-2.1f, 0.1f}, {1.9f, 0.1f}, 0.5f);
  run.StepSeconds(0.5f);
  EXPECT_TRUE(egg.obj->GetComponent<Draggable>()->isDragging());
  run.StepSeconds(0.4f);
  EXPECT_FALSE(egg.obj->GetComponent<Draggable>()->isDragging());
  EXPECT_NEAR(egg.obj->transform().position().x, 2, 1e-3f);
  EXPECT_NEAR(egg.obj->transform().position().y, 0, 1e-3f);
  EXPECT_EQ(basket.rec->Count("TriggerEnter:egg"), 1);
  EXPECT_EQ(egg.rec->Count("TriggerEnter:basket"), 1);
}

TEST_F(GestureFixture, LateUpdatePinWinsOverTheDrag) {
  Made lid = MakeBox("lid", {0, 0}, Body::None, false, {0.5f, 0.5f});
  lid.obj->AddComponent<Draggable>();
  lid.obj->AddComponent<PinX>()->x = 0;
  Made goal = MakeBox("goal", {3, 0}, Body::None, true);
  goal.obj->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  ScriptDrag(run.script, 0, 0.1f, {0, 0}, {3, 1}, 0.5f);
  for (int i = 0; i < 50; ++i) {
    run.Step(1);
    EXPECT_EQ(lid.obj->transform().position().x, 0);
  }
  EXPECT_NEAR(lid.obj->transform().position().y, 1, 1e-3f);  // the free axis follows
  EXPECT_EQ(goal.rec->Count("TriggerEnter:lid"), 0);         // physics never saw it at the goal
}

TEST_F(GestureFixture, TwoFingersDragTwoBodiesAtOnce) {
  Made a = MakeBox("a", {-2, 0}, Body::Dynamic, false, {0.5f, 0.5f});
  Made b = MakeBox("b", {2, 0}, Body::None, false, {0.5f, 0.5f});
  a.obj->AddComponent<Draggable>();
  b.obj->AddComponent<Draggable>();
  ScriptDrag(run.script, 3, 0.1f, {-2, 0}, {-2, 3}, 0.5f);
  ScriptDrag(run.script, 4, 0.1f, {2, 0}, {1, -3}, 0.5f);
  run.StepSeconds(0.1f);
  float grabbedAt = a.obj->transform().position().y;  // it fell a little before the finger came
  run.StepSeconds(0.52f);
  EXPECT_NEAR(a.obj->transform().position().y, 3 + grabbedAt, 1e-3f);  // held against gravity
  EXPECT_NEAR(b.obj->transform().position().x, 1, 1e-3f);
  EXPECT_NEAR(b.obj->transform().position().y, -3, 1e-3f);
  run.StepSeconds(0.04f);  // the finger still: so is the body, with no speed built up
  EXPECT_NEAR(a.rb->velocity().y, 0, 0.3f);
  run.StepSeconds(0.5f);  // released: the dynamic one falls from rest
  EXPECT_LT(a.obj->transform().position().y, 2.5f);
}

// A box open at the top with a ball resting in it, dragged sideways fast (6 units in 0.4 s) and back:
// moved by velocity, the box carries the ball with it; moved by teleports, its wall would jump past
// the ball.
TEST_F(GestureFixture, ADraggedBodyCarriesWhatRestsInIt) {
  for (Body body : {Body::Kinematic, Body::Dynamic}) {
    SCOPED_TRACE(BodyName(body));
    run.engine().scenes.CreateEmptyScene("Test");
    run.RestartScript();
    MakeBox("ground", {0, -2.6f}, Body::Static, false, {20, 1});     // a dynamic box stands on it
    Made box = MakeBox("box", {-3, -2}, body, false, {1.6f, 0.2f});  // its floor
    for (float side : {-1.f, 1.f}) {
      auto* wall = GameObject::Create("wall", &box.obj->transform());
      wall->transform().localPosition = {side * 0.75f, 0.5f, 0};
      wall->AddComponent<BoxCollider2D>()->size = {0.1f, 0.8f};
    }
    box.obj->AddComponent<Draggable>();
    auto* ball = GameObject::Create("ball");
    ball->transform().localPosition = {-3, -1.6f, 0};
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
    run.StepSeconds(0.5f);  // the ball settles on the floor

    ScriptDrag(run.script, 0, 0.6f, {-3, -2}, {3, -2}, 0.4f);
    ScriptDrag(run.script, 0, 1.3f, {3, -2}, {-2, -2}, 0.4f);
    for (int i = 0; i < 180; ++i) {
      run.Step(1);
      Vec2 b = ball->transform().position().xy(), x = box.obj->transform().position().xy();
      ASSERT_LT(std::fabs(b.x - x.x), 0.7f) << "the ball left the box at frame " << i;
      ASSERT_GT(b.y, x.y) << "the ball fell through the floor at frame " << i;
    }
    EXPECT_NEAR(box.obj->transform().position().x, -2, 1e-3f);
    EXPECT_NEAR(box.obj->transform().position().y, -2, 0.03f);  // a dynamic one rests on the ground, skin apart
    EXPECT_NEAR(box.rb->velocity().Length(), 0, 1e-3f) << "left at rest when let go";
  }
}

// A finger dragged past the edge of the area takes the object only to the edge, whether it moves by
// its body's velocity or is placed in Update; a drag inside the area is untouched.
TEST_F(GestureFixture, ADragStaysInsideItsArea) {
  for (Body body : {Body::None, Body::Kinematic, Body::Dynamic}) {
    SCOPED_TRACE(BodyName(body));
    run.engine().scenes.CreateEmptyScene("Test");
    run.RestartScript();
    Made cat = MakeBox("cat", {0, 0}, body, true, {0.5f, 0.5f});
    auto* drag = cat.obj->AddComponent<Draggable>();
    drag->areaMin = {-1, -0.5f};
    drag->areaMax = {1, 2};
    if (cat.rb) cat.rb->gravityScale = 0;
    ScriptDrag(run.script, 0, 0.1f, {0, 0}, {4, -3}, 0.4f);
    ScriptDrag(run.script, 0, 0.8f, {1, -0.5f}, {0.5f, 1.5f}, 0.3f);
    run.StepSeconds(0.6f);
    EXPECT_NEAR(cat.obj->transform().position().x, 1, 1e-3f);
    EXPECT_NEAR(cat.obj->transform().position().y, -0.5f, 1e-3f);
    run.StepSeconds(0.6f);
    EXPECT_NEAR(cat.obj->transform().position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(cat.obj->transform().position().y, 1.5f, 1e-3f);
  }
}

// A speed limit holds a dragged body back while the finger races ahead; it catches up once the finger
// stops.
TEST_F(GestureFixture, ADraggedBodyKeepsToItsSpeedLimit) {
  Made basket = MakeBox("basket", {-2, 0}, Body::Kinematic, false, {0.5f, 0.5f});
  basket.obj->AddComponent<Draggable>()->maxSpeed = 5;
  run.script.Press(0.1f, 0, ToScreen({-2, 0}));
  for (int i = 1; i <= 10; ++i)
    run.script.Move(0.1f + 0.02f * i, 0, ToScreen({-2 + 0.4f * i, 0}));  // 20 units a second
  float fastest = 0, lastX = -2;
  for (int i = 0; i < 60; ++i) {
    run.Step(1);
    float x = basket.obj->transform().position().x;
    fastest = std::max(fastest, (x - lastX) / run.frameTime());
    lastX = x;
  }
  EXPECT_LE(fastest, 5 * 1.25f);  // a frame may hold one more physics step than the last
  EXPECT_NEAR(lastX, 2, 1e-3f);
}

TEST_F(GestureFixture, PinchScalesWithinLimits) {
  auto* elephant = GameObject::Create("elephant");
  auto* pinch = elephant->AddComponent<PinchScale>();
  pinch->minScale = 0.25f;
  pinch->maxScale = 2;
  elephant->transform().localScale = {-1, 1};  // faces left
  auto& s = run.script;
  Vec2 c = ToScreen({0, 0});
  s.Press(0.1f, 0, c + Vec2{-100, 0});
  s.Press(0.1f, 1, c + Vec2{100, 0});
  s.Move(0.2f, 0, c + Vec2{-50, 0});
  s.Move(0.2f, 1, c + Vec2{50, 0});
  run.StepSeconds(0.25f);
  EXPECT_NEAR(elephant->transform().localScale.x, -0.5f, 1e-4f);
  EXPECT_NEAR(elephant->transform().localScale.y, 0.5f, 1e-4f);
  s.Move(0.3f, 0, c + Vec2{-5, 0});
  s.Move(0.3f, 1, c + Vec2{5, 0});
  run.StepSeconds(0.1f);
  EXPECT_NEAR(elephant->transform().localScale.y, 0.25f, 1e-4f);
  s.Move(0.4f, 0, c + Vec2{-400, 0});
  s.Move(0.4f, 1, c + Vec2{400, 0});
  run.StepSeconds(0.1f);
  EXPECT_NEAR(elephant->transform().localScale.y, 2, 1e-4f);
  EXPECT_NEAR(elephant->transform().localScale.x, -2, 1e-4f);
  // One finger alone does nothing.
  s.Release(0.5f, 1, c + Vec2{400, 0});
  s.Move(0.6f, 0, c + Vec2{-10, 0});
  run.StepSeconds(0.3f);
  EXPECT_NEAR(elephant->transform().localScale.y, 2, 1e-4f);
}

// A slow frame holds a press and the start of its movement, and the next one the rest of it and the
// lift: the drag takes the object it was pressed on and leaves it where the finger lifted, and the
// pinch counts the movement that came with the lift.
TEST_F(GestureFixture, OnSlowFramesDragsAndPinchesKeepTheirEnds) {
  for (Body body : {Body::None, Body::Kinematic, Body::Dynamic}) {
    SCOPED_TRACE(BodyName(body));
    run.engine().scenes.CreateEmptyScene("Test");
    run.RestartScript();
    Made box = MakeBox("box", {-2, 0}, body, false, {0.5f, 0.5f});
    box.obj->AddComponent<Draggable>();
    auto& s = run.script;
    s.Press(0.105f, 0, ToScreen({-2, 0}));
    s.Move(0.106f, 0, ToScreen({-1, 0}));  // the same frame: off the box already
    s.Move(0.12f, 0, ToScreen({0, 0}));
    s.Move(0.121f, 0, ToScreen({2, 1}));
    s.Release(0.122f, 0, ToScreen({2, 1}));
    run.StepSeconds(0.12f);                                    // to the end of the press's frame
    float grabbedAt = box.obj->transform().position().y;       // a dynamic one fell a little first
    run.Step(1);                                               // the lift's frame
    EXPECT_NEAR(box.obj->transform().position().x, 2, 1e-3f);  // none of its movement is lost
    EXPECT_NEAR(box.obj->transform().position().y, 1 + grabbedAt, 1e-3f);
  }

  auto* elephant = GameObject::Create("elephant");
  elephant->AddComponent<PinchScale>()->minScale = 0.1f;
  run.RestartScript();
  auto& s = run.script;
  Vec2 c = ToScreen({0, 0});
  s.Press(0.105f, 0, c + Vec2{-100, 0});
  s.Press(0.105f, 1, c + Vec2{100, 0});
  s.Move(0.106f, 0, c + Vec2{-80, 0});
  s.Move(0.106f, 1, c + Vec2{80, 0});
  s.Move(0.12f, 0, c + Vec2{-50, 0});
  s.Move(0.12f, 1, c + Vec2{50, 0});
  s.Release(0.121f, 0, c + Vec2{-50, 0});
  s.Release(0.121f, 1, c + Vec2{50, 0});
  run.StepSeconds(0.2f);
  EXPECT_NEAR(elephant->transform().localScale.x, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace physics_test

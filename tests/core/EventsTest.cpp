// The level events and the collision relay: listener bookkeeping and the stay throttle.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/CollisionTrigger.h"
#include "core/LevelEvents.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"

using namespace game;
using engine::GameObject;
using engine::Vec3;

namespace {

// Checks how events keep, call and drop their listeners, and how the collision relay passes
// contacts on to them. The level events are static, so the tests that use them without an engine
// count entries relative to a starting size and remove what they added. The lifetime tests run a
// whole engine, because there the listener's object or its world goes away before the next raise.
// The relay tests feed hand-made contacts straight to the handlers, so no physics step is
// involved.
struct Counter {
  std::vector<Vec3> seen;
  void OnWrong(Vec3 p) { seen.push_back(p); }
};

}  // namespace

TEST(LevelEventsTest, RaiseWithoutListenersAndTwiceAddedListeners) {
  // Nothing is expected of these four raises except that they return with no listener added here.
  LevelEvents::OnAnswerWrong.Raise({1, 2, 3});
  LevelEvents::OnCompletedLevel.Raise({});
  LevelEvents::OnRequestNextLevel.Raise();
  LevelEvents::OnRequestHint.Raise();

  Counter c, other;
  // The event is shared by the whole process, so the end of the test compares with this size and
  // not with zero.
  size_t before = LevelEvents::OnAnswerWrong.size();
  LevelEvents::OnAnswerWrong.Add(&c, &Counter::OnWrong);
  LevelEvents::OnAnswerWrong.Add(&other, &Counter::OnWrong);
  // The same object and method again makes a second entry: one raise then calls c twice and other
  // once.
  LevelEvents::OnAnswerWrong.Add(&c, &Counter::OnWrong);
  LevelEvents::OnAnswerWrong.Raise({1, 2, 3});
  EXPECT_EQ(c.seen.size(), 2u);
  EXPECT_EQ(c.seen[0], Vec3(1, 2, 3));

  // Remove takes away one entry, not both: the next raise brings c from 2 to 3 and other from 1 to
  // 2.
  LevelEvents::OnAnswerWrong.Remove(&c, &Counter::OnWrong);
  LevelEvents::OnAnswerWrong.Raise({});
  EXPECT_EQ(c.seen.size(), 3u);
  EXPECT_EQ(other.seen.size(), 2u);

  LevelEvents::OnAnswerWrong.Remove(&c, &Counter::OnWrong);
  LevelEvents::OnAnswerWrong.Remove(&c, &Counter::OnWrong);  // not registered: nothing
  LevelEvents::OnAnswerWrong.Remove(&other, &Counter::OnWrong);
  EXPECT_EQ(LevelEvents::OnAnswerWrong.size(), before);
  LevelEvents::OnAnswerWrong.Raise({});
  EXPECT_EQ(c.seen.size(), 3u);
}

TEST(LevelEventsTest, ListenerRemovedDuringARaiseIsNotCalledAfterwards) {
  MulticastEvent<> ev;
  std::vector<std::string> order;
  // Only the address matters: it is the key under which the second listener is added and removed.
  int tokenB = 0;
  ev.Add(&order, [&] {
    order.push_back("a");
    ev.Remove(&tokenB);
  });
  ev.Add(&tokenB, [&] { order.push_back("b"); });
  // The first raise runs "a", which removes "b" before its turn; the second shows that the list
  // still works after being changed mid-raise.
  ev.Raise();
  ev.Raise();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "a"}));
}

namespace {

// A level script that subscribes and forgets to unsubscribe.
class Forgetful : public engine::Component {
 public:
  // Must be set before the first raise, as the handlers dereference it unchecked. The counter
  // belongs to the test, so it can still be read once the component is gone.
  int* calls = nullptr;
  void OnCompleted(Vec3) { ++*calls; }
  // Subscribes in three ways, by method, by lambda and to an engine event, each under this
  // component as owner. A call after destruction would reach a dead object.
  void Awake() override {
    LevelEvents::OnCompletedLevel.Add(this, &Forgetful::OnCompleted);
    LevelEvents::OnAnswerWrong.Add(this, [this](Vec3) { ++*calls; });
    engine::Engine::Get().scenes.sceneLoaded.Add(this,
                                                 [this](engine::Scene&, engine::LoadSceneMode) { ++*calls; });
  }
};

}  // namespace

using ListenerLifetimeTest = coretest::CoreTest;

TEST_F(ListenerLifetimeTest, ListenersOfADestroyedComponentAreNeverCalled) {
  int calls = 0;
  auto* obj = GameObject::Create("Script");
  // Inactive while it is set up, so that Awake waits for SetActive(true).
  obj->SetActive(false);
  obj->AddComponent<Forgetful>()->calls = &calls;
  obj->SetActive(true);
  LevelEvents::OnCompletedLevel.Raise({});
  LevelEvents::OnAnswerWrong.Raise({});
  EXPECT_EQ(calls, 2);

  // Taken while the component's entry still counts. Later that entry goes and c's comes, so the
  // size is the same again.
  size_t listening = LevelEvents::OnCompletedLevel.size();
  GameObject::Destroy(obj);
  // Destruction is carried out in the frame, so one must pass before the raises below.
  run->Step(1);
  LevelEvents::OnCompletedLevel.Raise({});
  LevelEvents::OnAnswerWrong.Raise({});
  engine::Scene& scene = *run->engine().scenes.GetActiveScene();
  run->engine().scenes.sceneLoaded.Raise(scene, engine::LoadSceneMode::Single);
  EXPECT_EQ(calls, 2);
  // The forgotten entry goes with the next subscription.
  Counter c;
  LevelEvents::OnCompletedLevel.Add(&c, &Counter::OnWrong);
  EXPECT_EQ(LevelEvents::OnCompletedLevel.size(), listening);
  LevelEvents::OnCompletedLevel.Remove(&c, &Counter::OnWrong);
}

TEST_F(ListenerLifetimeTest, ANewEngineStartsWithNoListeners) {
  Counter c;  // not an engine object, so nothing marks its listeners as gone
  LevelEvents::OnAnswerWrong.Add(&c, &Counter::OnWrong);
  CollisionTrigger::OnEnter.Add(&c, [&](GameObject*, GameObject*) { c.seen.push_back({}); });
  StartEngine();
  LevelEvents::OnAnswerWrong.Raise({1, 2, 3});
  // Null objects will do, since the listener ignores its arguments and would only record that it
  // was called.
  CollisionTrigger::OnEnter.Raise(nullptr, nullptr);
  EXPECT_TRUE(c.seen.empty()) << "listeners the last engine's world left behind";
}

using CollisionTriggerTest = coretest::CoreTest;

TEST_F(CollisionTriggerTest, ContactsReachEveryListenerWithTheRelayFirst) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  auto* other = GameObject::Create("Ball");
  auto* ra = a->AddComponent<CollisionTrigger>();
  auto* rb = b->AddComponent<CollisionTrigger>();
  std::vector<std::pair<std::string, std::string>> enters;
  int token = 0;
  CollisionTrigger::OnEnter.Add(
      &token, [&](GameObject* self, GameObject* o) { enters.emplace_back(self->name, o->name); });
  engine::Contact2D c;
  c.other = other;
  c.otherBodyObject = other;
  ra->OnTriggerEnter2D(c);
  rb->OnTriggerEnter2D(c);
  // The listener refers to locals of this test and the event is static, so it has to go before
  // they do.
  CollisionTrigger::OnEnter.Remove(&token);
  EXPECT_EQ(enters, (std::vector<std::pair<std::string, std::string>>{{"A", "Ball"}, {"B", "Ball"}}));

  int stays = 0;
  CollisionTrigger::OnStayCollision.Add(&token, [&](GameObject*, GameObject*) { ++stays; });
  // No time passes between these calls, yet each one raises: collision stay has no throttle,
  // unlike trigger stay.
  for (int i = 0; i < 10; ++i) ra->OnCollisionStay2D(c);
  CollisionTrigger::OnStayCollision.Remove(&token);
  EXPECT_EQ(stays, 10);
}

TEST_F(CollisionTriggerTest, TriggerStayIsThrottledToAQuarterSecond) {
  auto* a = GameObject::Create("A");
  auto* relay = a->AddComponent<CollisionTrigger>();
  engine::Contact2D c;
  c.other = a;
  std::vector<int> raisedAt;
  int step = 0, token = 0;
  CollisionTrigger::OnStay.Add(&token, [&](GameObject*, GameObject*) { raisedAt.push_back(step); });
  engine::Time().deltaTime = 0.0625f;  // exact in binary: four steps reach 0.25 without passing it
  for (step = 1; step <= 12; ++step) relay->OnTriggerStay2D(c);
  CollisionTrigger::OnStay.Remove(&token);
  // Four steps accumulate exactly 0.25 (not above), the 5th adds more, the 6th raises and keeps
  // the remainder 0.0625; then every 5th.
  EXPECT_EQ(raisedAt, (std::vector<int>{6, 11}));
  // The raise at step 11 leaves 0.0625 and step 12 adds as much again, giving 0.125.
  EXPECT_FLOAT_EQ(relay->stayCount, 0.0625f * 2);
}

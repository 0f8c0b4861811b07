// Contact callbacks: which pairs report, enter / stay / exit timing, exits when colliders go away, and
// handlers that change the world from inside a callback.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

struct PairCase {
  Body a;
  bool aTrigger;
  Body b;
  bool bTrigger;
  bool trigger;    // both sides hear trigger enter
  bool collision;  // both sides hear collision enter
};

std::string Describe(const PairCase& c) {
  return std::string(BodyName(c.a)) + (c.aTrigger ? " trigger" : " solid") + " vs " + BodyName(c.b) +
         (c.bTrigger ? " trigger" : " solid");
}

class PairTable : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairTable, WhichCallbacks) {
  const PairCase& c = GetParam();
  world().SetGravity({0, 0});
  Made a = MakeBox("a", {0, 0}, c.a, c.aTrigger);
  Made b = MakeBox("b", {0.8f, 0}, c.b, c.bTrigger);
  run.Step(5);
  EXPECT_EQ(a.rec->Count("TriggerEnter:b"), c.trigger ? 1 : 0) << Describe(c);
  EXPECT_EQ(b.rec->Count("TriggerEnter:a"), c.trigger ? 1 : 0) << Describe(c);
  EXPECT_EQ(a.rec->Count("CollisionEnter:b"), c.collision ? 1 : 0) << Describe(c);
  EXPECT_EQ(b.rec->Count("CollisionEnter:a"), c.collision ? 1 : 0) << Describe(c);
}

INSTANTIATE_TEST_SUITE_P(Physics, PairTable,
                         ::testing::Values(
                             // Triggers: any pair with at least one rigid body of any type.
                             PairCase{Body::None, true, Body::None, false, false, false},
                             PairCase{Body::None, true, Body::None, true, false, false},
                             PairCase{Body::None, true, Body::Static, false, true, false},
                             PairCase{Body::Kinematic, true, Body::None, false, true, false},
                             PairCase{Body::None, true, Body::Kinematic, false, true, false},
                             PairCase{Body::Kinematic, true, Body::Kinematic, false, true, false},
                             PairCase{Body::Kinematic, true, Body::Kinematic, true, true, false},
                             PairCase{Body::Dynamic, true, Body::None, false, true, false},
                             PairCase{Body::Kinematic, false, Body::Dynamic, true, true, false},
                             PairCase{Body::Dynamic, true, Body::Dynamic, true, true, false},
                             // Solid pairs: Box2D's rule, one side dynamic.
                             PairCase{Body::Dynamic, false, Body::None, false, false, true},
                             PairCase{Body::Dynamic, false, Body::Static, false, false, true},
                             PairCase{Body::Dynamic, false, Body::Kinematic, false, false, true},
                             PairCase{Body::Dynamic, false, Body::Dynamic, false, false, true},
                             PairCase{Body::Kinematic, false, Body::None, false, false, false},
                             PairCase{Body::Kinematic, false, Body::Kinematic, false, false, false}));

TEST_F(PhysicsFixture, StayEveryStepUntilExit) {
  Made zone = MakeBox("zone", {0, 0}, Body::None, true, {2, 2});
  Made mover = MakeBox("mover", {0, 0}, Body::Kinematic, false);
  run.Step(30);
  int steps = zone.rec->fixedUpdates;
  ASSERT_GT(steps, 10);
  EXPECT_EQ(zone.rec->Count("TriggerEnter:mover"), 1);
  EXPECT_EQ(zone.rec->Count("TriggerStay:mover"), steps - 1);
  EXPECT_EQ(mover.rec->Count("TriggerStay:zone"), steps - 1);
  // Leaving by moving the object: one exit on the next step, nothing after.
  mover.obj->transform().localPosition = {5, 0, 0};
  run.Step(10);
  EXPECT_EQ(zone.rec->Count("TriggerExit:mover"), 1);
  EXPECT_EQ(mover.rec->Count("TriggerExit:zone"), 1);
  EXPECT_EQ(zone.rec->Count("TriggerStay:mover"), steps - 1);
  EXPECT_EQ(world().pairCount(), 0);
}

TEST_F(PhysicsFixture, CollisionStaysWhileResting) {
  Made ground = MakeBox("ground", {0, -1}, Body::None, false, {10, 1});
  Made ball = MakeBox("ball", {0, 0.2f}, Body::Dynamic, false, {0.5f, 0.5f});
  run.StepSeconds(1);
  EXPECT_EQ(ball.rec->Count("CollisionEnter:ground"), 1);
  EXPECT_EQ(ground.rec->Count("CollisionEnter:ball"), 1);
  EXPECT_GT(ball.rec->Count("CollisionStay:ground"), 20);
  EXPECT_EQ(ball.rec->Count("CollisionExit:ground"), 0);
  EXPECT_NEAR(ball.obj->transform().position().y, -0.25f, 0.05f);  // resting on the ground's top
}

struct EndCase {
  const char* name;
  std::function<void(Made&)> act;
  bool selfHearsExit;  // the side that goes away still hears its own exit
};

class EndTable : public PhysicsFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndTable, ExitWhenAColliderGoesAway) {
  Made zone = MakeBox("zone", {0, 0}, Body::None, true, {2, 2});
  Made mover = MakeBox("mover", {0, 0}, Body::Kinematic, false);
  run.Step(3);
  ASSERT_EQ(zone.rec->Count("TriggerEnter:mover"), 1);
  GetParam().act(mover);
  run.Step(1);  // a destroy takes effect at the end of this frame
  EXPECT_EQ(zone.rec->Count("TriggerExit:mover"), 1) << GetParam().name;
  if (GetParam().selfHearsExit) {
    EXPECT_EQ(mover.rec->Count("TriggerExit:zone"), 1) << GetParam().name;
  }
  EXPECT_EQ(world().pairCount(), 0) << GetParam().name;
  int stays = zone.rec->Count("TriggerStay:mover");
  run.Step(5);
  EXPECT_EQ(zone.rec->Count("TriggerStay:mover"), stays) << GetParam().name;
  EXPECT_EQ(zone.rec->Count("TriggerExit:mover"), 1) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, EndTable,
    ::testing::Values(EndCase{"deactivate", [](Made& m) { m.obj->SetActive(false); }, false},
                      EndCase{"disable the collider", [](Made& m) { m.box->SetEnabled(false); }, true},
                      EndCase{"destroy", [](Made& m) { GameObject::Destroy(m.obj); }, false},
                      EndCase{"destroy the collider", [](Made& m) { GameObject::Destroy(m.box); }, true}),
    [](const auto& p) {
      std::string n = p.param.name;
      for (auto& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST_F(PhysicsFixture, AnObjectOnItsWayOutMakesNoNewContacts) {
  // The step between Destroy and the end of the frame must not pair it with what was just placed.
  Made zone = MakeBox("zone", {0, 0}, Body::None, true, {2, 2});
  run.Step(1);  // so that the next frame holds a physics step
  Made leaving = MakeBox("leaving", {0, 0}, Body::Kinematic, false);
  GameObject::Destroy(leaving.obj);
  run.Step(3);
  EXPECT_EQ(zone.rec->Count("TriggerEnter:leaving"), 0);
  EXPECT_EQ(zone.rec->Count("TriggerExit:leaving"), 0);
}

TEST_F(PhysicsFixture, ReactivatedColliderEntersAgain) {
  Made zone = MakeBox("zone", {0, 0}, Body::None, true, {2, 2});
  Made mover = MakeBox("mover", {0, 0}, Body::Kinematic, false);
  run.Step(3);
  mover.obj->SetActive(false);
  run.Step(3);
  mover.obj->SetActive(true);
  run.Step(3);
  EXPECT_EQ(zone.rec->Count("TriggerEnter:mover"), 2);
  EXPECT_EQ(zone.rec->Count("TriggerExit:mover"), 1);
}

TEST_F(PhysicsFixture, HandlerDestroysOrDeactivatesInsideACallback) {
  Made zone = MakeBox("zone", {0, 0}, Body::None, true, {4, 1});
  MakeBox("doomed", {-1, 0}, Body::Kinematic, false, {0.5f, 0.5f});
  Made hidden = MakeBox("hidden", {1, 0}, Body::Kinematic, false, {0.5f, 0.5f});
  zone.rec->onTriggerEnter = [](Recorder&, const Contact2D& c) {
    if (c.other->name == "doomed") GameObject::Destroy(c.other);
    if (c.other->name == "hidden") c.other->SetActive(false);
  };
  run.Step(3);
  EXPECT_EQ(zone.rec->Count("TriggerEnter:doomed"), 1);
  EXPECT_EQ(zone.rec->Count("TriggerEnter:hidden"), 1);
  EXPECT_EQ(zone.rec->Count("TriggerExit:doomed"), 1);
  EXPECT_EQ(zone.rec->Count("TriggerExit:hidden"), 1);
  // The deactivated side heard its enter only if it came first; it never hears a stay afterwards.
  EXPECT_EQ(hidden.rec->Count("TriggerStay:zone"), 0);
  EXPECT_EQ(world().pairCount(), 0);
}

TEST_F(PhysicsFixture, HandlerSwitchesBodyTypeAndGravity) {
  // The basket-and-eggs shape: a kinematic egg in a zone; the zone's handler makes it fall sideways.
  Made zone = MakeBox("zone", {0, 0}, Body::None, true, {1, 1});
  Made egg = MakeBox("egg", {0, 0}, Body::Kinematic, false, {0.4f, 0.4f});
  zone.rec->onTriggerEnter = [this](Recorder&, const Contact2D& c) {
    ASSERT_NE(c.otherRigidbody, nullptr);
    c.otherRigidbody->SetBodyType(RigidbodyType2D::Dynamic);
    world().SetGravity({-9.8f, 0});
  };
  run.StepSeconds(1);
  EXPECT_EQ(egg.rb->bodyType, RigidbodyType2D::Dynamic);
  EXPECT_LT(egg.obj->transform().position().x, -2);
  EXPECT_NEAR(egg.obj->transform().position().y, 0, 1e-3f);
  EXPECT_EQ(zone.rec->Count("TriggerExit:egg"), 1);
}

TEST_F(PhysicsFixture, TriggerTurnedSolidHoldsTheBall) {
  Made net = MakeBox("net", {0, 0}, Body::None, true, {4, 0.2f});
  Made ball = MakeBox("ball", {0, 1}, Body::Dynamic, false, {0.3f, 0.3f});
  run.StepSeconds(0.5f);
  EXPECT_EQ(net.rec->Count("TriggerEnter:ball"), 1);
  // Back above the net, turned solid: the ball now lands on it.
  ball.obj->transform().localPosition = {0, 1, 0};
  ball.rb->SetVelocity({0, 0});
  net.box->SetTrigger(false);
  run.StepSeconds(1);
  EXPECT_NEAR(ball.obj->transform().position().y, 0.1f + 0.15f, 0.05f);
  EXPECT_EQ(net.rec->Count("CollisionEnter:ball"), 1);
}

TEST_F(PhysicsFixture, ColliderOnAChildMovesWithTheParentBody) {
  auto* car = GameObject::Create("car");
  auto* rb = car->AddComponent<Rigidbody2D>();
  rb->gravityScale = 0;
  auto* wheel = GameObject::Create("wheel", &car->transform());
  wheel->transform().localPosition = {1, 0, 0};
  auto* col = wheel->AddComponent<CircleCollider2D>();
  col->radius = 0.25f;
  col->isTrigger = true;
  Made post = MakeBox("post", {3, 0}, Body::None, false, {0.2f, 0.2f});
  rb->SetVelocity({4, 0});
  run.StepSeconds(0.5f);  // the wheel, one unit ahead of the car, reaches the post
  EXPECT_EQ(col->attachedRigidbody(), rb);
  EXPECT_EQ(post.rec->Count("TriggerEnter:wheel"), 1);
  EXPECT_NEAR(car->transform().position().x, 2, 0.1f);
}

}  // namespace
}  // namespace physics_test

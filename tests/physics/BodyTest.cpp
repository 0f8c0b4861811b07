// Bodies and objects in step both ways, gravity, forces, run-time changes and point queries.
#include "PhysicsFixture.h"

#include "engine/render/Renderer2D.h"

namespace physics_test {
namespace {

TEST_F(PhysicsFixture, GravityChangeMovesEveryDynamicBodyEvenAsleep) {
  MakeBox("ground", {0, -2}, Body::None, false, {20, 1});
  std::vector<Made> boxes;
  for (int i = 0; i < 3; ++i)
    boxes.push_back(MakeBox("box" + std::to_string(i), {-3.f + 3 * i, -1.f}, Body::Dynamic, false, {0.5f, 0.5f}));
  Made still = MakeBox("still", {0, 2}, Body::Kinematic, false);
  // Waits up to five seconds for the two outer boxes to fall asleep after their short drop. Box2D
  // does not simulate sleeping bodies, so without this wait the test could pass on boxes that were
  // still awake.
  ASSERT_TRUE(run.StepUntil([&] { return !boxes[0].rb->IsAwake() && !boxes[2].rb->IsAwake(); }, 5));
  std::vector<float> xs;
  for (auto& b : boxes) xs.push_back(b.obj->transform().position().x);

  world().SetGravity({9.8f, 0});
  EXPECT_EQ(world().gravity(), Vec2(9.8f, 0));
  run.StepSeconds(0.5f);
  // Half a second of sideways gravity gives about 0.5 * 9.8 * 0.25 = 1.2 units, so a shift above
  // 0.5 leaves room for friction and still shows each box was woken.
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_GT(boxes[i].obj->transform().position().x, xs[i] + 0.5f) << i;
  EXPECT_EQ(still.obj->transform().position(), Vec3(0, 2, 0));
}

TEST_F(PhysicsFixture, DefaultGravityAndScale) {
  EXPECT_EQ(world().gravity(), Vec2(0, -9.8f));
  Made normal = MakeBox("normal", {-2, 0}, Body::Dynamic, false);
  Made floaty = MakeBox("floaty", {2, 0}, Body::Dynamic, false);
  floaty.rb->gravityScale = 0;
  run.StepSeconds(0.5f);
  // The exact fall is 1.225. Fixed steps of 0.02 add a little, about 1.27 after 25 of them, which
  // the tolerance of 0.1 absorbs.
  EXPECT_NEAR(normal.obj->transform().position().y, -0.5f * 9.8f * 0.25f, 0.1f);
  EXPECT_EQ(floaty.obj->transform().position().y, 0);
}

TEST_F(PhysicsFixture, ForceActsForOneStepImpulseAtOnce) {
  Made a = MakeBox("a", {0, 0}, Body::Dynamic, false);
  a.rb->gravityScale = 0;
  a.rb->mass = 2;
  run.Step(1);
  a.rb->AddForce({10, 0});
  run.StepSeconds(0.2f);
  // The force gives 10 / 2 * 0.02 = 0.1. If it were kept for all of the 0.2 seconds, the speed
  // would be near 1.
  EXPECT_NEAR(a.rb->velocity().x, 10 / 2.f * 0.02f, 1e-4f);  // a / dt for exactly one step
  a.rb->AddForce({4, 0}, ForceMode2D::Impulse);
  // An impulse divides by mass only, 4 / 2 = 2, and shows in the velocity with no step in between.
  // It adds to the 0.1 already there.
  EXPECT_NEAR(a.rb->velocity().x, 0.1f + 2, 1e-4f);
  a.rb->SetVelocity({0, 3});
  EXPECT_EQ(a.rb->velocity(), Vec2(0, 3));
}

TEST_F(PhysicsFixture, KinematicMadeDynamicStartsToFall) {
  Made egg = MakeBox("egg", {0, 3}, Body::Kinematic, false);
  run.StepSeconds(0.5f);
  EXPECT_EQ(egg.obj->transform().position().y, 3);
  egg.rb->SetBodyType(RigidbodyType2D::Dynamic);
  run.StepSeconds(0.5f);
  // A free fall of half a second covers about 1.2 units, so the egg goes from 3 to roughly 1.8.
  EXPECT_LT(egg.obj->transform().position().y, 2);
  // Switching by the field works too (content, or a script that writes it).
  egg.rb->bodyType = RigidbodyType2D::Static;
  // Nothing is called when a field is written, so two steps pass before the resting height is
  // sampled. The check below is exact and would fail on any leftover motion.
  run.Step(2);
  float y = egg.obj->transform().position().y;
  run.StepSeconds(0.3f);
  EXPECT_EQ(egg.obj->transform().position().y, y);
}

TEST_F(PhysicsFixture, RigidbodyAddedLaterTakesTheColliders) {
  Made apple = MakeBox("apple", {0, 3}, Body::None, false);
  run.StepSeconds(0.2f);
  EXPECT_EQ(apple.box->attachedRigidbody(), nullptr);
  auto* rb = apple.obj->AddComponent<Rigidbody2D>();
  // The new body takes over the collider already on the object as soon as it is added, before any
  // step runs.
  EXPECT_EQ(apple.box->attachedRigidbody(), rb);
  run.StepSeconds(0.5f);
  EXPECT_LT(apple.obj->transform().position().y, 2.5f);
  // Disabled again: the collider stays, static, where the body left it.
  rb->SetEnabled(false);
  EXPECT_EQ(apple.box->attachedRigidbody(), nullptr);
  float y = apple.obj->transform().position().y;
  run.StepSeconds(0.3f);
  EXPECT_EQ(apple.obj->transform().position().y, y);
  EXPECT_TRUE(apple.box->OverlapPoint({0, y}));
}

TEST_F(PhysicsFixture, ScriptMovesKinematicBodyWhichKeepsItsVelocity) {
  Made mouse = MakeBox("mouse", {0, 0}, Body::Kinematic, false);
  mouse.rb->SetVelocity({-2, 0});
  run.StepSeconds(0.5f);
  EXPECT_NEAR(mouse.obj->transform().position().x, -1, 0.05f);
  // Writing the transform must move the body without clearing its velocity: from 3 it travels
  // another -2 * 0.5 = -1 and ends near 2.
  mouse.obj->transform().localPosition = {3, 1, 0};  // a script puts it back at the right edge
  run.StepSeconds(0.5f);
  EXPECT_NEAR(mouse.obj->transform().position().x, 2, 0.05f);
  EXPECT_EQ(mouse.obj->transform().position().y, 1);
  EXPECT_EQ(mouse.rb->velocity(), Vec2(-2, 0));
}

TEST_F(PhysicsFixture, MovedPlainColliderWakesASleepingBody) {
  MakeBox("ground", {0, -1}, Body::None, false, {10, 1});
  Made ball = MakeBox("ball", {0, 0}, Body::Dynamic, false, {0.5f, 0.5f});
  Made pusher = MakeBox("pusher", {3, -0.25f}, Body::None, false, {0.5f, 0.5f});
  ASSERT_TRUE(run.StepUntil([&] { return !ball.rb->IsAwake(); }, 5));
  // Slid in from the side, as a drag moves it, half into the ball.
  pusher.obj->transform().localPosition = {-0.25f, -0.25f, 0};
  run.StepSeconds(0.5f);
  EXPECT_EQ(ball.rec->Count("CollisionEnter:pusher"), 1);
  EXPECT_GT(ball.obj->transform().position().x, 0.2f);
}

TEST_F(PhysicsFixture, ScaleResizesColliders) {
  Made elephant = MakeBox("elephant", {0, 0}, Body::None, true, {2, 2});
  auto* round = GameObject::Create("round");
  round->transform().localPosition = {5, 0, 0};
  round->AddComponent<CircleCollider2D>()->radius = 1;
  EXPECT_TRUE(elephant.box->OverlapPoint({0.9f, 0.9f}));
  elephant.obj->transform().localScale = {0.25f, 0.25f};
  round->transform().localScale = {2, 0.5f};  // a circle takes the larger axis
  // No step runs after the scale change, so the query itself has to see the new size. The box is
  // now 2 * 0.25 = 0.5 wide and reaches only 0.25 from its centre.
  EXPECT_EQ(world().OverlapPoint({0.9f, 0.9f}), nullptr);
  EXPECT_EQ(world().OverlapPoint({0.2f, 0.2f}), elephant.box);
  // Radius 1 times the larger axis 2 makes the circle reach x = 5 + 2 = 7, so 6.9 hits and 7.1
  // misses.
  EXPECT_NE(world().OverlapPoint({6.9f, 0}), nullptr);
  EXPECT_EQ(world().OverlapPoint({7.1f, 0}), nullptr);
}

TEST_F(PhysicsFixture, ConcaveAndDegeneratePolygons) {
  auto* l = GameObject::Create("L");
  auto* poly = l->AddComponent<PolygonCollider2D>();
  poly->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // an L: not convex
  EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
  EXPECT_TRUE(poly->OverlapPoint({1.5f, 0.5f}));
  // This point lies in the corner the L leaves out, though inside its bounding box.
  EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));
  // Flat, collinear or scaled to nothing: no shape, and no crash.
  poly->points = {{0, 0}, {1, 0}, {2, 0}};
  run.Step(2);
  EXPECT_FALSE(poly->OverlapPoint({1, 0}));
  poly->points = {{0, 0}, {1, 0}, {1, 1}};
  l->transform().localScale = {0, 1};
  run.Step(2);
  // The point is inside the unscaled triangle, so the miss comes from the zero x scale alone.
  EXPECT_FALSE(poly->OverlapPoint({0.5f, 0.2f}));
}

// Draws nothing. It only gives an object a sortingOrder, which point queries use to order their
// hits.
class FlatSprite : public Renderer2D {
 public:
  void Draw(DrawList&, const CameraView&) const override {}
};

TEST_F(PhysicsFixture, PointQueryTopMostFirstByDrawOrder) {
  Made back = MakeBox("back", {0, 0}, Body::None, false, {4, 4});
  Made front = MakeBox("front", {0, 0}, Body::None, true);
  Made raised = MakeBox("raised", {0, 0}, Body::None, false);
  raised.obj->AddComponent<FlatSprite>()->sortingOrder = 2;
  back.obj->AddComponent<FlatSprite>()->sortingOrder = 0;
  // "front" has no renderer and ranks level with order 0, so its tie with "back" is settled by
  // tree order.
  auto hits = world().OverlapPointAll({0.1f, 0.1f});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0], raised.box);  // highest sorting order
  EXPECT_EQ(hits[1], front.box);   // same order as "back", later in the tree
  EXPECT_EQ(hits[2], back.box);
  EXPECT_EQ(world().OverlapPointAll({1.5f, 1.5f}), std::vector<Collider2D*>{back.box});
  EXPECT_TRUE(world().OverlapPointAll({3, 3}).empty());
}

TEST_F(PhysicsFixture, FreezeRotationAndRotationWriteBack) {
  // A turn of -30 degrees lowers the right end, so things on the ramp slide towards positive x.
  MakeBox("ramp", {0, -1}, Body::None, false, {10, 0.2f}).obj->transform().localRotation = -30;
  Made roller = MakeBox("roller", {0, 0}, Body::Dynamic, false, {0.5f, 0.5f});
  Made slider = MakeBox("slider", {2, 0}, Body::Dynamic, false, {0.5f, 0.5f});
  slider.rb->freezeRotation = true;
  roller.obj->transform().localRotation = 10;
  run.StepSeconds(1);
  EXPECT_NE(roller.obj->transform().rotation(), 10);
  // Exact, because a frozen body must not pick up even a slight tilt from the slope, while the
  // roller's angle is written back to its transform.
  EXPECT_EQ(slider.obj->transform().rotation(), 0);
  EXPECT_GT(slider.obj->transform().position().x, 2.05f);  // slid down the slope
}

}  // namespace
}  // namespace physics_test

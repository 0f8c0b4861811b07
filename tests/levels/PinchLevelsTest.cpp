// The pinch and turn levels on small levels built in code: the two-finger step and its limits, the
// chair's contacts and shortcut, turning an object by dragging it, and the road sign's angle.
#include <gtest/gtest.h>

#include "core/CollisionTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "feedback/MobileDebugHelper.h"
#include "levels/pinch/DriveToWest.h"
#include "levels/pinch/HelpClimpDown.h"
#include "levels/pinch/Rotator.h"
#include "levels/pinch/ZoomToFind.h"
#include "support/ReportLog.h"

using namespace engine;
using namespace game;

namespace {

// Shared base for the pinch tests: an empty scene with a camera and a level root, plus helpers
// that play two fingers frame by frame. A gesture runs Down, then one Move per frame, then Up,
// because each helper carries on from the positions the previous one left.
class PinchLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    run.engine().scenes.CreateEmptyScene("Test");
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    root = GameObject::Create("Level");
  }
  GameObject* Obj(const char* name) { return GameObject::Create(name, &root->transform()); }
  // Two fingers go down at x = 540 ± half, one frame.
  void Down(float half) {
    a_ = {540 - half, 960};
    b_ = {540 + half, 960};
    Input().FingerDown(0, a_);
    Input().FingerDown(1, b_);
    run.Step(1);
  }
  // One frame in which finger 0 moves by da and finger 1 by db.
  void Move(Vec2 da, Vec2 db) {
    a_ = a_ + da;
    b_ = b_ + db;
    Input().FingerMove(0, a_);
    Input().FingerMove(1, b_);
    run.Step(1);
  }
  void Up() {
    Input().FingerUp(0, a_);
    Input().FingerUp(1, b_);
    run.Step(2);
  }
  HeadlessRunner run;
  testing_support::ReportLog reports;
  GameObject* root = nullptr;
  // Last screen positions of fingers 0 and 1, in pixels. Move adds its steps to them and Up lifts
  // the fingers there, so neither makes sense before Down has set them.
  Vec2 a_, b_;
};

TEST_F(PinchLevels, ZoomAccumulatesRelativeMovementAndShowsItWithinTheLimits) {
  auto* picture = Obj("Picture");
  auto* zoom = picture->AddComponent<ZoomToFind>();
  zoom->scaleMin = 1;
  zoom->scaleMax = 3;
  auto* logText = Obj("Log")->AddComponent<Text>();
  Obj("Debug")->AddComponent<MobileDebugHelper>()->logText = logText->gameObject();
  // The scripts need this first frame to start; the starting scale is picked up here, not when the
  // component is added.
  run.Step(1);
  ASSERT_EQ(zoom->scale, 1.f) << "starts at the object's own scale";

  Down(100);
  // Each frame the fingers move 200 px relative to each other and the scale grows by 0.2, so a
  // pixel is worth 0.001: 1 + 5 × 0.2 = 2.
  for (int i = 0; i < 5; ++i) Move({-100, 0}, {100, 0});  // 5 × 200 px apart
  EXPECT_NEAR(zoom->scale, 2.f, 1e-4f);
  EXPECT_NEAR(picture->transform().localScale.x, 2.f, 1e-4f);
  EXPECT_NEAR(picture->transform().localScale.y, 2.f, 1e-4f);

  Move({30, 40}, {30, 40});  // in parallel: |d0 − d1| is 0
  EXPECT_NEAR(zoom->scale, 2.f, 1e-4f);

  // Each frame closes the gap by 280 px, so four take off 1.12 and 2 falls to 0.88. The gap
  // shrinks from 1200 to 80 px, so the fingers never cross, which would turn closing into opening.
  for (int i = 0; i < 4; ++i) Move({140, 0}, {-140, 0});  // closing past the start
  EXPECT_NEAR(zoom->scale, 0.88f, 1e-4f) << "the accumulated value is not clamped";
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test; whatever the log shows after the number is left open.
  EXPECT_EQ(logText->text.rfind("Scale = 0.88", 0), 0u) << logText->text;
  EXPECT_EQ(picture->transform().localScale.x, 1.f);
  Move({-40, 0}, {40, 0});
  EXPECT_EQ(picture->transform().localScale.x, 1.f) << "opening again to 0.96: still below the limit";
  Up();

  // One finger, or three, do nothing.
  Input().FingerDown(0, {300, 300});
  run.Step(1);
  Input().FingerMove(0, {900, 1500});
  run.Step(1);
  // Fingers 1 and 2 land in the same frame while finger 0 is still down, so the count goes from
  // one to three and no frame has exactly two fingers, which would count as a pinch.
  Input().FingerDown(1, {100, 100});
  Input().FingerDown(2, {200, 200});
  run.Step(1);
  Input().FingerMove(1, {1000, 1800});
  run.Step(1);
  EXPECT_NEAR(zoom->scale, 0.96f, 1e-4f);
}

class Chair : public PinchLevels {
 protected:
  void SetUp() override {
    PinchLevels::SetUp();
    chair = Obj("Chair");
    // The scale has to be unequal and set before the first frame: the script reads the starting y
    // scale then, and 0.8 can be told apart from the x scale of 1.
    chair->transform().localScale = {1, 0.8f};
    detector = Obj("detector");
    ground = Obj("ground");
    climber = Obj("climper");
    script = Obj("Script")->AddComponent<HelpClimpDown>();
    script->chair = chair;
    script->scaleMin = 1;
    script->scaleMax = 3;
    run.Step(1);
  }
  // Raises a contact by hand, without physics: the detector is the object whose relay reports, the
  // argument is what it touched. The order of the two matters to listeners.
  void Enter(GameObject* other) { CollisionTrigger::OnEnter.Raise(detector, other); }
  void Exit(GameObject* other) { CollisionTrigger::OnExit.Raise(detector, other); }
  GameObject *chair = nullptr, *detector = nullptr, *ground = nullptr, *climber = nullptr;
  HelpClimpDown* script = nullptr;
};

TEST_F(Chair, KeyIShowsTheFullChairAndThePinchComesBackToItsOwnCount) {
  Input().KeyDown(KeyCode::I);
  run.Step(1);
  EXPECT_EQ(chair->transform().localScale.y, 3.f);
  EXPECT_EQ(chair->transform().localScale.x, 0.8f) << "x takes the y scale the chair had at the start";
  EXPECT_EQ(script->scale, 0.f);
  Input().KeyUp(KeyCode::I);

  Down(100);  // the count starts at 0: the first pinch frame shows the chair at its minimum
  EXPECT_EQ(chair->transform().localScale.y, 1.f);
  // The step is the length of the difference between the two finger movements, not the change in
  // their distance. Moving straight up and down from 200 px apart, the fingers end only about 56
  // px further apart, yet the count gains 8 × 0.2 = 1.6. It reaches the minimum of 1 after five
  // frames, so the chair grows only from the sixth.
  for (int i = 0; i < 8; ++i) Move({0, -10}, {0, 10});  // 8 × 20 px × 0.01
  EXPECT_NEAR(script->scale, 1.6f, 1e-4f);
  EXPECT_NEAR(chair->transform().localScale.y, 1.6f, 1e-4f);
}

TEST_F(Chair, TheClimberCountsOnlyWhenTheContactBeginsWhileTheChairIsOnTheGround) {
  Enter(climber);
  Enter(ground);
  EXPECT_EQ(reports.completed(), 0) << "climber first, ground afterwards";
  Exit(ground);
  Enter(climber);
  EXPECT_EQ(reports.completed(), 0) << "off the ground";
  Enter(ground);
  CollisionTrigger::OnEnter.Raise(chair, climber);  // another relay's contact
  EXPECT_EQ(reports.completed(), 0);
  Enter(climber);
  ASSERT_EQ(reports.completed(), 1);
  EXPECT_EQ(reports.list[0].at, Vec3{});
  Enter(climber);
  EXPECT_EQ(reports.completed(), 1) << "success is reported once";

  // Gone with its content, the script hears no more contacts.
  GameObject::Destroy(script->gameObject());
  run.Step(1);
  Enter(climber);
  EXPECT_EQ(reports.list.size(), 1u);
}

TEST_F(PinchLevels, RotatorTurnsOnlyForAPressThatBeganOnItsObjectWhereverTheFingerGoes) {
  auto* sign = Obj("Sign");
  // The collider is what a press must hit. The sign sits at the centre of the view, so a press at
  // 540, 960 lands on it and one 400 px to the right misses.
  sign->AddComponent<BoxCollider2D>()->size = {1, 1};
  sign->AddComponent<Rotator>();
  run.Step(1);

  Input().FingerDown(0, {540 + 400, 960});  // off the sign
  run.Step(1);
  Input().FingerMove(0, {540 + 450, 960 + 50});
  run.Step(1);
  Input().FingerUp(0, {540 + 450, 960 + 50});
  run.Step(1);
  EXPECT_EQ(sign->transform().localRotation, 0.f);

  Input().FingerDown(0, {540, 960});
  run.Step(1);
  Input().FingerMove(0, {540 + 30, 960});  // right: clockwise, 1° a pixel
  run.Step(1);
  EXPECT_NEAR(sign->transform().localRotation, -30.f, 1e-4f);
  Input().FingerMove(0, {540 + 30, 960 - 300});  // down and off the sign: anticlockwise
  run.Step(1);
  // The drag adds 300° for 300 px down to the -30° already there, giving 270°. Each frame turns
  // the sign by that frame's own movement, on top of the angle it has.
  EXPECT_NEAR(sign->transform().localRotation, 270.f, 1e-4f);
  Input().FingerUp(0, {540 + 30, 960 - 300});
  run.Step(1);
  Input().FingerDown(0, {540 + 400, 960 - 300});
  run.Step(1);
  Input().FingerMove(0, {540 + 500, 960 - 300});
  run.Step(1);
  EXPECT_NEAR(sign->transform().localRotation, 270.f, 1e-4f) << "the press has ended";
}

TEST_F(PinchLevels, RoadSignFinishesBetween160And200DegreesWhicheverWayItWasTurned) {
  // Both bounds are exclusive, and angles count modulo a full turn: -170 is 190 and -161 is 199,
  // both inside, 540 is 180, while -90 is 270 and fails.
  const struct {
    float degrees;
    bool completes;
  } cases[] = {{180, true},  {160, false}, {200, false}, {-180, true}, {-170, true},
               {-161, true}, {540, true},  {90, false},  {-90, false}, {0, false}};
  for (auto c : cases) {
    SCOPED_TRACE(c.degrees);
    auto* sign = Obj("Sign");
    auto* script = Obj("Script")->AddComponent<DriveToWest>();
    script->sign = sign;
    run.Step(1);
    // Clears what the previous case reported, so the counts below belong to this sign alone.
    reports.list.clear();
    sign->transform().localRotation = c.degrees;
    run.StepSeconds(1.9f);
    EXPECT_EQ(reports.completed(), 0) << "not before 2 s";
    run.StepSeconds(0.2f);
    EXPECT_EQ(reports.completed(), c.completes ? 1 : 0);
    if (c.completes) {
      EXPECT_EQ(reports.list[0].at, Vec3{});
      sign->transform().localRotation = 0;
      run.Step(1);
      sign->transform().localRotation = 180;
      // The wait is longer than the 2 s delay, so a second report would have had time to arrive.
      run.StepSeconds(2.5f);
      EXPECT_EQ(reports.completed(), 1) << "turning it back and again changes nothing";
    }
    GameObject::Destroy(sign);
    GameObject::Destroy(script->gameObject());
    // One frame lets the old sign and script go before the next case builds its own; a script left
    // alive could still report into that case.
    run.Step(1);
  }
}

}  // namespace

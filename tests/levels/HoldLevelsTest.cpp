// The hold-to-act levels on small levels built in code: how each counts a hold, what lifting the
// finger does, and when and where the success is reported.
#include <gtest/gtest.h>

#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/hold/MakeAFire.h"
#include "levels/hold/MakeBoyLaugh.h"
#include "levels/hold/YourTemperature.h"
#include "support/ReportLog.h"

using namespace engine;
using namespace game;

namespace {

// Each test gets its own engine with an empty scene, a camera and a Level root that the helpers
// hang their objects under. The scripts' touch methods are called directly; the pointer matters
// just for where a report is placed.
class HoldLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    run.engine().scenes.CreateEmptyScene("Test");
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    root = GameObject::Create("Level");
  }
  GameObject* Obj(const char* name, bool active = true) {
    auto* o = GameObject::Create(name, &root->transform());
    o->SetActive(active);
    return o;
  }
  template <class T>
  T* Script() {
    return Obj("Script")->AddComponent<T>();
  }
  // Puts the primary pointer at a screen point (nothing in these levels takes the press).
  void PointerAt(Vec2 screen) {
    Input().FingerDown(0, screen);
    run.Step(1);
  }
  HeadlessRunner run;
  testing_support::ReportLog reports;
  GameObject* root = nullptr;
};

TEST_F(HoldLevels, FireNeedsOneUnbrokenHoldAndCompletesUnderTheFingerTwoSecondsLater) {
  auto* fire = Obj("Fire", false);
  auto* s = Script<MakeAFire>();
  s->fire = fire;
  s->timeToFire = 3;
  run.Step(1);
  // Each hold stops 0.1 s short of timeToFire, yet together they make 5.8 s: a count that survived
  // the lift would light the fire in the second round.
  for (int i = 0; i < 2; ++i) {
    s->TouchOnWood();
    run.StepSeconds(2.9f);
    s->TouchUpWood();
    run.Step(1);
  }
  EXPECT_FALSE(fire->activeSelf()) << "two holds of 2.9 s do not add up";

  s->TouchOnWood();
  run.StepSeconds(1.5f);
  // The screen's centre is (540, 960) and 192 pixels make one world unit, so this press is
  // reported at x = 1.
  PointerAt({540 + 192, 960});  // a wrong tap one unit right of the centre, during the hold
  s->WrongAction();
  ASSERT_EQ(reports.list.size(), 1u);
  EXPECT_FALSE(reports.list[0].completed);
  EXPECT_NEAR(reports.list[0].at.x, 1.f, 1e-4f);
  // 1.5 s, the frame in PointerAt and 1.6 s come to about 3.1 s, just past timeToFire; a count
  // restarted by the wrong tap would stand at 1.6 s.
  run.StepSeconds(1.6f);
  EXPECT_TRUE(fire->activeSelf()) << "the wrong tap did not disturb the count";

  // The completion is placed where the finger is when the 2 s are over.
  run.StepSeconds(1.5f);
  // About 1.6 s of the 2 s wait are over. The finger moves before they end, so a place remembered
  // from the lighting would give x = 1 instead of (0, -1).
  Input().FingerMove(0, {540, 960 - 192});
  EXPECT_EQ(reports.completed(), 0);
  run.StepSeconds(0.6f);
  ASSERT_EQ(reports.completed(), 1);
  EXPECT_NEAR(reports.list.back().at.x, 0.f, 1e-4f);
  EXPECT_NEAR(reports.list.back().at.y, -1.f, 1e-4f);

  run.StepSeconds(5);
  EXPECT_EQ(reports.completed(), 1) << "holding on lights nothing more";
}

TEST_F(HoldLevels, FireWithoutATimeLightsOnTheFirstFrameOfATouch) {
  auto* fire = Obj("Fire", false);
  auto* s = Script<MakeAFire>();
  s->fire = fire;
  run.Step(1);
  s->TouchUpWood();  // a lift without a press only clears the flag
  run.Step(1);
  EXPECT_FALSE(fire->activeSelf());
  s->TouchOnWood();
  run.Step(1);
  EXPECT_TRUE(fire->activeSelf());
}

TEST_F(HoldLevels, ThermometerResetsOnLiftAndCompletesAtTheOriginThreeSecondsAfterTheTwoSecondMark) {
  auto* bar = Obj("RedBar");
  bar->transform().localScale = {1, 0.2f};
  auto* s = Script<YourTemperature>();
  s->redBar = bar;
  run.Step(1);
  s->TouchOnThermo();
  run.StepSeconds(1.9f);
  s->TouchUpThermo();
  // Read with no frame in between: the lift itself clears the timer.
  EXPECT_EQ(s->timer, 0.f);
  s->TouchOnThermo();
  run.StepSeconds(1.9f);
  EXPECT_FALSE(s->completed) << "the first 1.9 s did not count";
  // 1.9 s and 0.12 s pass the 2 s mark by about 0.02 s, so the column has hardly begun to grow
  // from 0.2.
  run.StepSeconds(0.12f);
  ASSERT_TRUE(s->completed);
  EXPECT_LT(bar->transform().localScale.y, 0.3f);

  run.StepSeconds(1.5f);
  EXPECT_NEAR(bar->transform().localScale.y, 1.f, 1e-4f) << "the column is full 1.5 s after the mark";
  // Since the mark 0.02 + 1.5 + 1.35 = 2.87 s have gone by, short of 3 s; the next 0.2 s cross it.
  run.StepSeconds(1.35f);
  EXPECT_EQ(reports.completed(), 0);
  run.StepSeconds(0.2f);
  ASSERT_EQ(reports.completed(), 1);
  EXPECT_EQ(reports.list[0].at, Vec3{});

  run.StepSeconds(5);  // still holding
  EXPECT_EQ(reports.completed(), 1);
}

class BoyLaugh : public HoldLevels {
 protected:
  void SetUp() override {
    HoldLevels::SetUp();
    idle = Obj("Boy")->AddComponent<SpriteRenderer>();
    laughing = Obj("Laughing", false);
    bar = Obj("Bar", false);
    fill = Obj("Fill");
    fill->transform().localScale = {0, 1};
    s = Script<MakeBoyLaugh>();
    s->boyIdle = idle;
    s->boyLaughing = laughing;
    s->bar = bar;
    s->barIndicator = fill;
    run.Step(1);
  }
  // The three frames after the lift must add nothing: counted in, tickles of 30 and 19 frames
  // would read as 55 and already show the bar.
  void Tickle(int frames) {
    s->OnTouchArmpit();
    run.Step(frames);
    s->DeTouchArmpit();
    run.Step(3);
  }
  SpriteRenderer* idle = nullptr;
  GameObject *laughing = nullptr, *bar = nullptr, *fill = nullptr;
  MakeBoyLaugh* s = nullptr;
};

TEST_F(BoyLaugh, ShortTicklesAddUpFrameByFrameUntilHeLaughs) {
  Tickle(30);
  Tickle(19);
  EXPECT_FALSE(bar->activeSelf()) << "49 frames: the count is below 0.3";
  EXPECT_NEAR(fill->transform().localScale.x, 49 * 0.006f, 1e-4f);
  // Each touched frame adds 0.006: 49 frames make 0.294, 52 make 0.312, and the bar shows from
  // 0.3.
  Tickle(3);
  EXPECT_TRUE(bar->activeSelf());
  // 30 + 19 + 3 + 114 = 166 frames give 0.996; one more gives 1.002 and reaches the laugh at 1.
  Tickle(114);
  EXPECT_FALSE(laughing->activeSelf()) << "166 frames";
  EXPECT_TRUE(idle->enabled());
  Tickle(1);
  EXPECT_TRUE(laughing->activeSelf()) << "the 167th frame";
  EXPECT_FALSE(idle->enabled());
  EXPECT_EQ(fill->transform().localScale.x, 1.f);
  EXPECT_TRUE(bar->activeSelf());

  float count = s->_timer;
  Tickle(60);
  EXPECT_EQ(s->_timer, count) << "after the laugh tickles change nothing";
  EXPECT_EQ(fill->transform().localScale.x, 1.f);
}

TEST_F(BoyLaugh, CompletesTwoSecondsAfterTheLaughAtThePointerInViewportUnits) {
  Tickle(167);
  // Tickle's three idle frames and the one in PointerAt already belong to the wait, about 0.07 s,
  // so 1.8 s more stays under 2 s and another 0.2 s passes it.
  PointerAt({270, 1440});
  run.StepSeconds(1.8f);
  EXPECT_EQ(reports.completed(), 0);
  run.StepSeconds(0.2f);
  ASSERT_EQ(reports.completed(), 1);
  // 270 / 1080 and 1440 / 1920 are fractions of the screen; world units would have given about
  // (-1.4, 2.5).
  EXPECT_NEAR(reports.list[0].at.x, 0.25f, 1e-4f);
  EXPECT_NEAR(reports.list[0].at.y, 0.75f, 1e-4f);
  EXPECT_EQ(reports.list[0].at.z, 0.f);
}

}  // namespace

// Notifications where the level reported them, vibration and sound by their settings, the touch
// effect once per new touch, and the sprite animator's frame sequences.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Platform.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "feedback/Effectmanager.h"
#include "feedback/SpriteAnimator.h"
#include "ui/UiGameFixture.h"

using namespace game;
using engine::GameObject;

namespace {

// Each test starts with a game master, an Effectmanager holding three template paths, and one
// frame already run. Results are read from outside the manager: scene roots found by name, the
// platform's vibration count and the log.
class EffectsTest : public uigametest::UiGameTest {
 protected:
  void SetUp() override {
    gm = CreateGameMaster(3);
    effects = GameObject::Create("Effects")->AddComponent<Effectmanager>();
    effects->wrongNotifyPrefab = "Prefabs/WrongNotify";
    effects->correctlyNotifyPrefab = "Prefabs/CorrectNotify";
    effects->touchEffectPrefab = "Prefabs/TouchEffect";
    run->Step(1);
  }
  // Where the scene's notifications of this name stand, oldest first.
  std::vector<engine::Vec3> Positions(const char* name) {
    std::vector<engine::Vec3> at;
    // The roots are taken in scene order, which the tests below rely on as creation order when
    // they index the result.
    for (auto& r : scene().roots())
      if (r->name == name) at.push_back(r->transform().position());
    return at;
  }
  GameMaster* gm = nullptr;
  Effectmanager* effects = nullptr;
};

TEST_F(EffectsTest, NotificationsAppearAtTheReportedPositionsAndLeaveAfterTwoSeconds) {
  effects->CreateWrongNotify({1.2f, -2, 0});
  // Half a second between the two wrong answers gives them different ages, so one can expire while
  // the other is still standing.
  run->StepSeconds(0.5f);
  effects->CreateWrongNotify({-1, 3, 0});
  effects->CreateCorrectlyNotify({0, 1, 0});
  run->Step(1);
  std::vector<engine::Vec3> wrong = Positions("WrongNotify");
  ASSERT_EQ(wrong.size(), 2u);
  EXPECT_EQ(wrong[0], (engine::Vec3{1.2f, -2, 0}));
  EXPECT_EQ(wrong[1], (engine::Vec3{-1, 3, 0}));
  ASSERT_NE(Find("CorrectNotify"), nullptr);
  EXPECT_EQ(Find("CorrectNotify")->transform().position(), (engine::Vec3{0, 1, 0}));
  EXPECT_GE(Find("WrongNotify")->transform().localScale.x, 1.f) << "grown to full size in half a second";

  run->StepSeconds(1.6f);  // the first is 2.1 s old, the second 1.6 s
  EXPECT_EQ(CountRoots("WrongNotify"), 1);
  // The second wrong notification and the correct one are now about 2.1 s old, past their two
  // seconds too.
  run->StepSeconds(0.5f);
  EXPECT_EQ(CountRoots("WrongNotify"), 0);
  EXPECT_EQ(CountRoots("CorrectNotify"), 0);
}

// A wrong tap in a corner: the bubble (2.9 × 1 units) moves in just far enough to be seen whole in
// the 5.625 × 10 view.
TEST_F(EffectsTest, ANotificationAtTheScreensEdgeIsShownWhole) {
  // The left edge lies at -2.8125; adding half the bubble's width, 1.45, and a 0.1 margin gives x
  // = -1.2625. The bottom works the same way: -5 + 0.5 + 0.1 = -4.4.
  effects->CreateWrongNotify({-2.7f, -4.9f, 0});
  effects->CreateWrongNotify({2.7f, 0.5f, 0});
  run->Step(1);
  std::vector<engine::Vec3> at = Positions("WrongNotify");
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0].x, -2.8125f + 1.45f + 0.1f, 1e-4f);
  EXPECT_NEAR(at[0].y, -5 + 0.5f + 0.1f, 1e-4f);
  EXPECT_NEAR(at[1].x, 2.8125f - 1.45f - 0.1f, 1e-4f);
  // An exact comparison, because a coordinate that already fits must come through untouched while
  // x is moved.
  EXPECT_EQ(at[1].y, 0.5f) << "only as far as needed";
}

struct SettingCase {
  bool sound, vibration;
};
class WrongAnswerSettings : public EffectsTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(WrongAnswerSettings, SoundAndVibrationObeyTheirSwitches) {
  // The switches are set after SetUp has run a frame, so a manager that copied them when it
  // started would fail some of the cases.
  gm->gameSetting.enableSound = GetParam().sound;
  gm->gameSetting.enableVibration = GetParam().vibration;
  effects->CreateWrongNotify({0, 0, 0});
  run->Step(1);
  EXPECT_EQ(CountRoots("WrongNotify"), 1);
  EXPECT_EQ(CountRoots("Sound"), GetParam().sound ? 1 : 0);
  EXPECT_EQ(run->platform().vibrations, GetParam().vibration ? 1 : 0);
  effects->CreateCorrectlyNotify({0, 0, 0});
  // The count is a running total, so the same value as before shows that the second call added
  // nothing.
  EXPECT_EQ(run->platform().vibrations, GetParam().vibration ? 1 : 0) << "a correct answer never vibrates";
}

// Each switch is off once while the other stays on, so mixing up the two settings would fail.
INSTANTIATE_TEST_SUITE_P(Switches, WrongAnswerSettings,
                         ::testing::Values(SettingCase{true, true}, SettingCase{true, false},
                                           SettingCase{false, true}));

TEST_F(EffectsTest, MissingTemplatesAreLoggedAndTheWrongAnswerStillSoundsAndVibrates) {
  effects->wrongNotifyPrefab = "";
  effects->correctlyNotifyPrefab = "";
  effects->CreateWrongNotify({0, 0, 0});
  effects->CreateCorrectlyNotify({0, 0, 0});
  EXPECT_TRUE(logs.Has("Instantiate => wrongNotifyPrefab"));
  EXPECT_TRUE(logs.Has("Instantiate => correctlyNotifyPrefab"));
  // No frame runs after the calls, so the sound object and the vibration must come from the call
  // itself. Two calls but one of each: the correct answer adds neither.
  EXPECT_EQ(CountRoots("Sound"), 1);
  EXPECT_EQ(run->platform().vibrations, 1);
}

TEST_F(EffectsTest, OneTouchEffectPerNewTouch) {
  // Script times count from here, not from the frame SetUp has already run.
  run->RestartScript();
  run->script.Press(0.1f, 0, {300, 900});
  run->script.Release(0.5f, 0, {300, 900});
  run->script.Press(0.6f, 0, {500, 500});
  run->StepSeconds(0.3f);
  EXPECT_EQ(CountRoots("TouchEffect"), 1) << "a held touch makes one";
  // Now at 0.7 s: the effect from 0.1 s is 0.6 s old and gone, the one from 0.6 s is 0.1 s old. At
  // 1.2 s the second has reached the same 0.6 s.
  run->StepSeconds(0.4f);
  EXPECT_EQ(CountRoots("TouchEffect"), 1) << "the first is gone after its effect time, the second is there";
  run->StepSeconds(0.5f);
  EXPECT_EQ(CountRoots("TouchEffect"), 0);
}

// ---- sprite animator ------------------------------------------------------------------------------

class SpriteAnimatorTest : public uigametest::UiGameTest {
 protected:
  SpriteAnimator* Make(std::vector<std::string> frames, float fps, bool loop) {
    auto* obj = GameObject::Create("Animated");
    // The object stays inactive until its fields are set. Activated earlier, the animator would
    // see an empty frame list and switch itself off, as the last test here shows.
    obj->SetActive(false);
    sprite = obj->AddComponent<engine::SpriteRenderer>();
    // A picture that is in none of the frame lists, so seeing it again proves that the original
    // sprite was put back.
    sprite->sprite = "🦟";
    auto* a = obj->AddComponent<SpriteAnimator>();
    a->frames = std::move(frames);
    a->framesPerSecond = fps;
    a->loop = loop;
    obj->SetActive(true);
    return a;
  }
  // One update with the given frame time.
  void Tick(SpriteAnimator* a, float dt) {
    // Both clocks get the same step and Update is called directly, so the animator advances by
    // exactly dt whichever clock it reads, with no engine frame in between.
    engine::Time().deltaTime = dt;
    engine::Time().unscaledDeltaTime = dt;
    a->Update();
  }
  engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(SpriteAnimatorTest, SeveralFramesInOneUpdateShowTheLastOne) {
  SpriteAnimator* a = Make({"0", "1", "2", "3"}, 4, true);
  // At 4 frames a second each frame lasts 0.25 s, so 0.75 s moves three frames on, from 0 to 3, in
  // a single update.
  Tick(a, 0.75f);
  EXPECT_EQ(a->currentFrame, 3);
  EXPECT_EQ(sprite->sprite, "3");
}

TEST_F(SpriteAnimatorTest, LoopingShowsOneFrameAfterAnotherAndCallsOnLoopAtTheWrap) {
  SpriteAnimator* a = Make({"0", "1", "2", "3"}, 4, true);
  int loops = 0;
  a->onLoop = [&] { ++loops; };
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    Tick(a, 0.25f);
    shown.push_back(sprite->sprite);
  }
  // The fourth tick wraps from 3 to 0, which is the one loop counted.
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "0", "1", "2"}));
  EXPECT_EQ(loops, 1);
}

TEST_F(SpriteAnimatorTest, OnePassStopsAndPutsBackTheFirstSprite) {
  SpriteAnimator* a = Make({"a", "b", "c"}, 10, false);
  int loops = 0;
  a->onLoop = [&] { ++loops; };
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    Tick(a, 0.1f);
    shown.push_back(sprite->sprite);
  }
  // The third tick ends the pass with "c" still showing; the original sprite returns only on the
  // update after that.
  EXPECT_EQ(shown, (std::vector<std::string>{"b", "c", "c", "🦟"}));
  EXPECT_FALSE(a->enable);
  EXPECT_EQ(loops, 1) << "a one-pass animation reports its wrap too";
}

TEST_F(SpriteAnimatorTest, UnscaledTimeRunsWhileTheGameIsPaused) {
  SpriteAnimator* a = Make({"0", "1"}, 4, true);
  a->useUnscaledDeltaTime = true;
  // Tick would set both clocks alike, so they are set by hand: a stopped game clock, and 0.25 s of
  // unscaled time, one frame at 4 a second.
  engine::Time().deltaTime = 0;
  engine::Time().unscaledDeltaTime = 0.25f;
  a->Update();
  EXPECT_EQ(sprite->sprite, "1");
}

TEST_F(SpriteAnimatorTest, SwitchingOffAndOnRestartsFromTheBeginning) {
  SpriteAnimator* a = Make({"0", "1", "2", "3"}, 4, true);
  Tick(a, 0.5f);
  EXPECT_EQ(sprite->sprite, "2");
  a->enable = false;
  // Clearing the flag changes nothing by itself; the next Update restores the sprite and resets
  // the index.
  Tick(a, 0.1f);
  EXPECT_EQ(sprite->sprite, "🦟");
  EXPECT_EQ(a->currentFrame, 0);
  a->enable = true;
  Tick(a, 0.25f);
  // One frame on from 0 is "1"; resuming at 2 would have shown "3".
  EXPECT_EQ(sprite->sprite, "1");
}

TEST_F(SpriteAnimatorTest, WithoutFramesItStartsStopped) {
  SpriteAnimator* a = Make({}, 4, true);
  // Already off before any update, so even a full second, four frames' worth, leaves the sprite
  // alone.
  EXPECT_FALSE(a->enable);
  Tick(a, 1);
  EXPECT_EQ(sprite->sprite, "🦟");
}

}  // namespace

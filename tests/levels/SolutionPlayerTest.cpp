// The replay of input steps: each kind of step reaches the input layer at the target's screen point,
// in the right frames.
#include <gtest/gtest.h>

#include "app/SolutionPlayer.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

using namespace engine;
using namespace game::autoplay;

namespace {

// What the input layer showed in one frame.
struct Seen {
  std::vector<Touch> touches;
  Vec3 accel;
  bool space = false;
};

Play Parse(const std::string& steps) {
  std::vector<ContentError> errors;
  auto s = ParseSolution(
      "test.json", R"({"solution": {"steps": )" + steps + R"(, "expect": {"completed": 1, "at": "origin"}},
      "wrong": [{"steps": [{"wait": 1}], "expect": {"wrong": 1, "at": "origin"}}]})",
      1, errors);
  EXPECT_TRUE(s) << (errors.empty() ? "" : errors[0].ToString());
  return s ? s->solution : Play{};
}

class SolutionPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.engine().scenes.CreateEmptyScene("Test");
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    level = GameObject::Create("Level1");
    GameObject::Create("Target", &level->transform())->transform().localPosition = {1, 2, 0};
  }
  // Plays the steps to their end and returns what each frame saw.
  std::vector<Seen> Replay(const Play& play, std::string* error = nullptr) {
    SolutionPlayer player(play, level);
    std::vector<Seen> frames;
    for (int i = 0; i < 1000 && !player.finished(); ++i) {
      float t = Time.unscaledTime;
      player.BeforeFrame(t, t + run.frameTime(), Input);
      run.Step(1);
      frames.push_back({Input.touches, Input.acceleration, Input.GetKeyDown(KeyCode::Space)});
    }
    if (error) *error = player.error();
    return frames;
  }
  Vec2 TargetOnScreen() { return Camera::MainView().WorldToScreen({1, 2}); }

  HeadlessRunner run;
  GameObject* level = nullptr;
};

TEST_F(SolutionPlayerTest, HoldKeepsOneFingerOnTheTargetForItsTime) {
  auto frames = Replay(Parse(R"([{"hold": "Target", "seconds": 0.5}])"));
  int down = 0;
  for (auto& f : frames)
    if (f.touches.size() == 1 && f.touches[0].phase != TouchPhase::Ended) {
      ++down;
      EXPECT_EQ(f.touches[0].position, TargetOnScreen());
    }
  EXPECT_NEAR(down, 30, 1);  // 0.5 s at 60 frames a second
}

TEST_F(SolutionPlayerTest, PinchSpreadsTwoFingersAroundTheTarget) {
  auto frames = Replay(Parse(R"([{"pinch": "Target", "scale": 2, "seconds": 0.3}])"));
  float first = -1, last = -1;
  for (auto& f : frames)
    if (f.touches.size() == 2) {
      float d = math::Distance(f.touches[0].position, f.touches[1].position);
      if (first < 0) first = d;
      last = d;
      EXPECT_NEAR((f.touches[0].position + f.touches[1].position).x / 2, TargetOnScreen().x, 0.01f);
    }
  EXPECT_NEAR(first, 240, 0.01f);
  EXPECT_NEAR(last, 480, 0.01f);
}

TEST_F(SolutionPlayerTest, FingersGoDownInTheSameFrame) {
  auto frames = Replay(Parse(R"([{"fingers": ["Target", {"world": [-1, -1]}], "seconds": 0.2}])"));
  auto began = std::find_if(frames.begin(), frames.end(), [](const Seen& f) { return !f.touches.empty(); });
  ASSERT_NE(began, frames.end());
  ASSERT_EQ(began->touches.size(), 2u);
  EXPECT_EQ(began->touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(began->touches[1].phase, TouchPhase::Began);
  EXPECT_EQ(began->touches[1].position, Camera::MainView().WorldToScreen({-1, -1}));
}

TEST_F(SolutionPlayerTest, DragEndsWhereItWasToldAndKeysAndTheAccelerometerArrive) {
  auto frames = Replay(Parse(R"([{"drag": "Target", "by": [0, -1], "seconds": 0.2},
                                 {"accel": [1, 0, 0], "seconds": 0.2}, {"key": "Space"}])"));
  Vec2 lastTouch;
  bool space = false;
  for (auto& f : frames) {
    if (!f.touches.empty()) lastTouch = f.touches[0].position;
    space = space || f.space;
  }
  EXPECT_EQ(lastTouch, Camera::MainView().WorldToScreen({1, 1}));
  EXPECT_EQ(frames.back().accel, (Vec3{1, 0, 0}));
  EXPECT_TRUE(space);
}

TEST_F(SolutionPlayerTest, AMissingObjectStopsThePlayWithWhereAndWhat) {
  std::string error;
  Replay(Parse(R"([{"tap": "Target"}, {"tap": "Nowhere"}, {"tap": "Target"}])"), &error);
  EXPECT_NE(error.find("/solution/steps/1"), std::string::npos) << error;
  EXPECT_NE(error.find("\"Nowhere\""), std::string::npos) << error;
}

}  // namespace

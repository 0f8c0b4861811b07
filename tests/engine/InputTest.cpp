// Scripted input through the per-frame input state: touch phases, presses that begin and end within
// one frame, pointer button 0 following the first finger, keys and the accelerometer.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/HeadlessRunner.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.125f;
// A script time that is fed just before frame k (1-based) runs.
float AtFrame(int k) { return (k - 1) * kFrame + 0.01f; }

const char* PhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  return "?";
}

// "0:Began 1:Stationary | down held up" for this frame.
std::string Describe() {
  std::string s;
  for (auto& t : Input().touches) s += std::to_string(t.fingerId) + ":" + PhaseName(t.phase) + " ";
  s += "|";
  if (Input().GetMouseButtonDown(0)) s += " down";
  if (Input().GetMouseButton(0)) s += " held";
  if (Input().GetMouseButtonUp(0)) s += " up";
  return s;
}

struct Action {
  int frame;
  enum { Press, Move, Release } kind;
  int finger;
  Vec2 at;
};

struct InputCase {
  const char* name;
  std::vector<Action> script;
  std::vector<std::string> frames;  // Describe() after each frame
};

const InputCase kCases[] = {
    {"press, hold, move, release",
     {{1, Action::Press, 0, {10, 10}}, {3, Action::Move, 0, {20, 10}}, {4, Action::Release, 0, {20, 10}}},
     {"0:Began | down held", "0:Stationary | held", "0:Moved | held", "0:Ended | up", "|"}},
    {"a move to the same place is no movement",
     {{1, Action::Press, 0, {10, 10}}, {2, Action::Move, 0, {10, 10}}},
     {"0:Began | down held", "0:Stationary | held"}},
    {"down and up in the same frame: both are seen, one frame apart",
     {{1, Action::Press, 0, {10, 10}}, {1, Action::Release, 0, {10, 10}}},
     {"0:Began | down held", "0:Ended | up", "|"}},
    {"up and down again in the same frame: the second press is not lost",
     {{1, Action::Press, 0, {10, 10}}, {3, Action::Release, 0, {10, 10}}, {3, Action::Press, 0, {30, 30}}},
     {"0:Began | down held", "0:Stationary | held", "0:Ended | up", "0:Began | down held"}},
    {"pointer button 0 follows the first finger only",
     {{1, Action::Press, 0, {10, 10}},
      {2, Action::Press, 1, {50, 50}},
      {3, Action::Release, 0, {10, 10}},
      {4, Action::Release, 1, {50, 50}},
      {5, Action::Press, 2, {70, 70}}},
     {"0:Began | down held", "0:Stationary 1:Began | held", "0:Ended 1:Stationary | up", "1:Ended |",
      "2:Began | down held"}},
};

class InputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputTest, PhasesFrameByFrame) {
  const InputCase& c = GetParam();
  HeadlessRunner run(1, kFrame);
  for (auto& a : c.script) {
    float t = AtFrame(a.frame);
    if (a.kind == Action::Press) run.script.Press(t, a.finger, a.at);
    if (a.kind == Action::Move) run.script.Move(t, a.finger, a.at);
    if (a.kind == Action::Release) run.script.Release(t, a.finger, a.at);
  }
  std::vector<std::string> seen;
  for (size_t i = 0; i < c.frames.size(); ++i) {
    run.Step(1);
    seen.push_back(Describe());
  }
  EXPECT_EQ(seen, c.frames) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, InputTest, ::testing::ValuesIn(kCases),
                         [](const auto& c) { return "case" + std::to_string(c.index); });

TEST(InputStateTest, PositionsMovementKeysAndAccelerometer) {
  HeadlessRunner run(1, kFrame);
  run.script.Press(AtFrame(1), 0, {10, 10});
  run.script.Press(AtFrame(1), 1, {90, 90});
  run.script.Move(AtFrame(2), 0, {15, 12});
  run.script.Move(AtFrame(2), 0, {18, 14});
  run.script.Move(AtFrame(2), 1, {80, 90});
  run.script.Key(AtFrame(1), KeyCode::Space, true);
  run.script.Key(AtFrame(2), KeyCode::Space, false);
  run.script.Key(AtFrame(3), KeyCode::Escape, true);
  run.script.Key(AtFrame(3), KeyCode::Escape, false);
  run.script.RampAccel(AtFrame(1), 0.5f, {0, -1, 0}, {1, 0, 0});

  run.Step(1);
  EXPECT_EQ(Input().touchCount(), 2);
  EXPECT_EQ(Input().mousePosition(), Vec2(10, 10));
  EXPECT_TRUE(Input().GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input().GetKey(KeyCode::Space));
  run.Step(1);
  const Touch* t0 = Input().FindTouch(0);
  ASSERT_TRUE(t0);
  EXPECT_EQ(t0->position, Vec2(18, 14));
  EXPECT_EQ(t0->deltaPosition, Vec2(8, 4)) << "all of this frame's movement";
  EXPECT_EQ(Input().mousePosition(), Vec2(18, 14)) << "the pointer is the first finger";
  EXPECT_EQ(Input().FindTouch(1)->deltaPosition, Vec2(-10, 0));
  EXPECT_FALSE(Input().GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input().GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input().GetKey(KeyCode::Space));
  run.Step(1);
  EXPECT_EQ(Input().FindTouch(0)->deltaPosition, Vec2(0, 0));
  EXPECT_TRUE(Input().GetKeyDown(KeyCode::Escape)) << "a key pressed and let go within a frame still counts";
  EXPECT_NEAR(Input().acceleration.x, 0.73f, 0.03f);  // 0.365 s into the half-second ramp
  run.Step(4);
  EXPECT_NEAR(Input().acceleration.x, 1, 1e-5f);
  EXPECT_NEAR(Input().acceleration.y, 0, 1e-5f);
}

// A slow frame that holds a whole quick drag: the press is seen where it was made, with no
// movement; the movement and the lift come in the next frame, ending where the finger lifted. Each
// keeps the time it happened at, not the time of the frame that shows it.
TEST(InputStateTest, ADragWithinOneFrameBeginsWhereItWasPressed) {
  HeadlessRunner run(1, kFrame);
  run.script.Press(AtFrame(1), 0, {10, 10});
  run.script.Move(AtFrame(1) + 0.01f, 0, {30, 10});
  run.script.Move(AtFrame(1) + 0.02f, 0, {50, 10});
  run.script.Release(AtFrame(1) + 0.03f, 0, {50, 10});
  run.Step(1);
  ASSERT_EQ(Input().touchCount(), 1);
  EXPECT_EQ(Input().touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(Input().touches[0].position, Vec2(10, 10));
  EXPECT_EQ(Input().touches[0].deltaPosition, Vec2(0, 0));
  EXPECT_NEAR(Input().touches[0].time, AtFrame(1), 1e-5f);
  run.Step(1);
  ASSERT_EQ(Input().touchCount(), 1);
  EXPECT_EQ(Input().touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(Input().touches[0].position, Vec2(50, 10));
  EXPECT_EQ(Input().touches[0].deltaPosition, Vec2(40, 0));
  EXPECT_NEAR(Input().touches[0].time, AtFrame(1) + 0.03f, 1e-5f);
}

// A source with timestamps tells each event's age as it feeds it: the event is timed that far back
// from the frame's time, but never before the frame began (after a stall, game time did not run).
TEST(InputStateTest, EventsAreTimedByTheirAgeWithinTheirFrame) {
  HeadlessRunner run(1, kFrame);
  run.Step(2);
  Input().SetEventAge(0.1f);
  Input().FingerDown(0, {10, 10});
  Input().SetEventAge(5);
  Input().FingerDown(1, {20, 20});
  Input().SetEventAge(0);
  Input().FingerDown(2, {30, 30});
  run.Step(1);
  EXPECT_NEAR(Input().FindTouch(0)->time, 3 * kFrame - 0.1f, 1e-5f);
  EXPECT_NEAR(Input().FindTouch(1)->time, 2 * kFrame, 1e-5f);
  EXPECT_NEAR(Input().FindTouch(2)->time, 3 * kFrame, 1e-5f);
}

}  // namespace

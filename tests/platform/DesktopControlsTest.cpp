// The desktop's stand-ins for fingers and phone motion, as the game's input state sees them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/DesktopControls.h"
#include "engine/platform/DeviceMotion.h"

using namespace engine;

namespace {

class DesktopControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { input.Reset(); }
  // One frame: the controls' time step, then the engine's start of frame.
  void Frame(float dt = 1.f / 60.f) {
    // The controls go first so that the touches and acceleration they produce are in the input
    // state when its frame begins.
    controls.Update(dt);
    input.BeginFrame();
  }
  // Must stay declared before controls, which is constructed from it; members are initialised in
  // declaration order.
  InputState input;
  DesktopControls controls{input};
  const Vec2 center{270, 480};
};

TEST_F(DesktopControlsTest, LeftButtonIsOneFinger) {
  controls.MouseDown({100, 200}, false, false, center);
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches[0].fingerId, 0);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  controls.MouseMove({110, 190});
  Frame();
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Moved);
  // From (100, 200) to (110, 190) is 10 across and -10 along y.
  EXPECT_EQ(input.touches[0].deltaPosition, (Vec2{10, -10}));
  controls.MouseUp({110, 190});
  Frame();
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
  // A lifted finger is still listed for one frame with phase Ended; only the next frame drops it.
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(DesktopControlsTest, ShiftClicksPinFingersUntilShiftIsReleased) {
  controls.MouseDown({100, 100}, true, false, center);
  controls.MouseUp({100, 100});
  controls.MouseDown({300, 300}, true, false, center);
  controls.MouseUp({300, 300});
  Frame();
  Frame();
  ASSERT_EQ(input.touchCount(), 2) << "both pinned fingers stay down after the buttons lift";
  EXPECT_EQ(input.touches[0].fingerId, 0);
  EXPECT_EQ(input.touches[1].fingerId, 1);
  EXPECT_EQ(input.touches[1].position, (Vec2{300, 300}));
  // An ordinary click meanwhile is a third finger that lifts with its button.
  controls.MouseDown({200, 50}, false, false, center);
  // Two pinned fingers and the ordinary one make three. After its button lifts, one frame reports
  // it as Ended and the second removes it, which leaves the pinned two.
  Frame();
  EXPECT_EQ(input.touchCount(), 3);
  controls.MouseUp({200, 50});
  Frame();
  Frame();
  EXPECT_EQ(input.touchCount(), 2);
  controls.ShiftReleased();
  Frame();
  // The count is still 2 because both fingers are in their Ended frame, which also keeps the two
  // phase checks within the list.
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input.touches[1].phase, TouchPhase::Ended);
}

TEST_F(DesktopControlsTest, CtrlDragPinchesAboutTheCentre) {
  controls.MouseDown({370, 480}, false, true, center);
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  // Both lambdas read the touches when called, so the same pair measures every later frame.
  auto gap = [&] { return math::Distance(input.touches[0].position, input.touches[1].position); };
  auto mid = [&] { return (input.touches[0].position + input.touches[1].position) * 0.5f; };
  // The pointer is 100 right of the centre at x 270, so its mirror finger is at x 170 and the gap
  // is 200.
  EXPECT_FLOAT_EQ(gap(), 200);
  controls.MouseMove({470, 530});
  Frame();
  // The pointer is now (200, 50) from the centre and its mirror (-200, -50), so the gap is about
  // 412 while the midpoint stays put.
  EXPECT_GT(gap(), 400);
  EXPECT_EQ(mid(), center);
  controls.MouseUp({470, 530});
  Frame();
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input.touches[1].phase, TouchPhase::Ended);
}

TEST_F(DesktopControlsTest, WheelPinchesAndLiftsAfterAPause) {
  controls.Wheel(1, center);
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  float first = math::Distance(input.touches[0].position, input.touches[1].position);
  controls.Wheel(2, center);
  Frame();
  float spread = math::Distance(input.touches[0].position, input.touches[1].position);
  EXPECT_GT(spread, first) << "wheel up spreads the fingers";
  controls.Wheel(-3, center);
  Frame();
  EXPECT_LT(math::Distance(input.touches[0].position, input.touches[1].position), spread);
  // Gives the fingers at most 30 frames, half a second at the default step, and stops early once
  // they are gone. The bound keeps a finger that never lifts from hanging the test.
  for (int i = 0; i < 30 && input.touchCount() > 0; ++i) Frame();
  EXPECT_EQ(input.touchCount(), 0) << "the fingers lift once the wheel rests";
}

TEST_F(DesktopControlsTest, MotionKeysTiltAndTurnThePhone) {
  struct Case {
    MotionKey key;
    const char* what;
    std::function<bool(Vec3)> reached;
  };
  const Case cases[] = {
      {MotionKey::Right, "right edge down", [](Vec3 a) { return a.x > 0.7f; }},
      {MotionKey::Left, "left edge down", [](Vec3 a) { return a.x < -0.7f; }},
      {MotionKey::UpsideDown, "upside down", [](Vec3 a) { return a.y > 0.8f; }},
      {MotionKey::Up, "top away", [](Vec3 a) { return a.z < -0.7f; }},
  };
  for (const Case& c : cases) {
    controls.SetMotionKey(c.key, true);
    // The pose is reached gradually, so the key is held for 60 frames, one second of emulated
    // time, before the reading is checked.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(c.reached(input.acceleration)) << c.what;
    EXPECT_NEAR(input.acceleration.Length(), 1, 0.05f) << c.what << ": at rest the phone reads 1 g";
    EXPECT_FALSE(controls.upright()) << c.what << " shows the phone icon";
    controls.SetMotionKey(c.key, false);
    for (int i = 0; i < 60; ++i) Frame();
    // Compared exactly: the phone has to settle on the upright pose, not merely come near it,
    // before the next case starts.
    EXPECT_EQ(input.acceleration, (Vec3{0, -1, 0})) << c.what << ": back upright";
    EXPECT_TRUE(controls.upright());
  }
}

// A browser's device motion (in m/s², the reaction to gravity) turns the phone the same way the
// motion keys do, so tilt and turn levels read both alike.
TEST_F(DesktopControlsTest, DeviceMotionReadsAsTheSamePoseAsTheMotionKeys) {
  constexpr float g = 9.80665f;
  struct Case {
    MotionKey key;
    Vec3 reading;
    std::function<bool(Vec3)> reached;
  };
  // Each reading points opposite to the pull it stands for. With the right edge down the sensor
  // gives -g on x, which must come out as about +1 on x.
  const Case cases[] = {
      {MotionKey::Right, {-g, 0, 0}, [](Vec3 a) { return a.x > 0.7f; }},
      {MotionKey::Left, {g, 0, 0}, [](Vec3 a) { return a.x < -0.7f; }},
      {MotionKey::UpsideDown, {0, -g, 0}, [](Vec3 a) { return a.y > 0.8f; }},
      {MotionKey::Up, {0, 0, g}, [](Vec3 a) { return a.z < -0.7f; }},
  };
  for (const Case& c : cases) {
    controls.SetMotionKey(c.key, true);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(c.reached(input.acceleration)) << "key " << static_cast<int>(c.key);
    controls.SetMotionKey(c.key, false);
    // The sensor reading is not cleared between cases. From the second case on, the key is checked
    // while the previous reading is still set, so a held key has to win over the sensor.
    controls.SetSensor(GravityFromReaction(c.reading));
    for (int i = 0; i < 60; ++i) Frame();  // the emulated phone eases back, then the reading shows
    EXPECT_TRUE(c.reached(input.acceleration)) << "reading for key " << static_cast<int>(c.key);
    EXPECT_NEAR(input.acceleration.Length(), 1, 0.01f);
  }
}

TEST_F(DesktopControlsTest, ItLeavesTheAccelerationAloneWhileNothingIsEmulated) {
  input.SetAcceleration({0.9f, -0.3f, 0});  // a replayed solution tilts the phone
  for (int i = 0; i < 10; ++i) Frame();
  // No key, sensor reading or shake is active, so ten frames of Update must not write the upright
  // pose over this value.
  EXPECT_EQ(input.acceleration, (Vec3{0.9f, -0.3f, 0}));
}

TEST_F(DesktopControlsTest, SpaceShakesHardEnoughForAShakeDetector) {
  // The game's detector: a low-pass filter with factor 1/60 and a jolt of at least 2 g from it.
  Vec3 low = input.acceleration;
  // Advances the filter on each call, so it must be called exactly once per frame.
  auto detected = [&] {
    Vec3 a = input.acceleration;
    low = math::Lerp(low, a, 1.f / 60.f);
    Vec3 d = a - low;
    // Compares squared lengths, so 4 stands for 2 g. With low at rest and a jump of 3 on x, low
    // moves to 0.05, and 2.95 squared is about 8.7, a jolt.
    return d.x * d.x + d.y * d.y + d.z * d.z >= 4;
  };
  int jolts = 0;
  for (int i = 0; i < 60; ++i) {
    Frame();
    jolts += detected();
  }
  EXPECT_EQ(jolts, 0) << "a phone at rest never shakes";
  controls.Shake();
  for (int i = 0; i < 60; ++i) {
    Frame();
    jolts += detected();
  }
  EXPECT_GT(jolts, 0);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(input.acceleration, (Vec3{0, -1, 0})) << "the shake ends";
}

TEST_F(DesktopControlsTest, TouchFingersTakeFreeIdsBesideTheMouse) {
  controls.MouseDown({10, 10}, false, false, center);
  // The mouse already holds id 0, so the two touches get 1 and 2.
  int a = controls.TouchDown(1, 77, {50, 50});
  int b = controls.TouchDown(1, 78, {60, 60});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  Frame();
  EXPECT_EQ(input.touchCount(), 3);
  controls.TouchUp(1, 77, {50, 50});
  Frame();
  Frame();
  // Id 2 is still held here, so getting 1 shows that the lowest free id is reused rather than the
  // next unused one.
  EXPECT_EQ(controls.TouchDown(1, 90, {0, 0}), 1) << "a lifted finger's id is free again";
  controls.CancelAll();
  for (int i = 0; i < 3; ++i) Frame();  // a finger that went down this frame lifts in the next
  EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace

// The replay of input steps: each kind of step reaches the input layer at the target's screen point,
// in the right frames.
#include <gtest/gtest.h>

#include "app/SolutionPlayer.h"
#include "core/LevelEvents.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"

using namespace engine;
using namespace game::autoplay;

namespace {

// What the input layer showed in one frame.
struct Seen {
  std::vector<Touch> touches;
  Vec3 accel;
  bool space = false;
  float time = 0;  // unscaled, when the frame began
  // Returns a pointer into this frame's own touch list, so it is good only while the recorded
  // frames live. Null means the finger was not on the screen in that frame.
  const Touch* Finger(int id) const {
    for (auto& t : touches)
      if (t.fingerId == id) return &t;
    return nullptr;
  }
};

// Turns its object the way drag-to-turn components do: by the first finger's movement, in degrees per
// pixel along x and y (a Rotator turns by −(dx + dy)).
class TurnsWithFinger : public Component {
 public:
  float perPxX = 0, perPxY = 0;
  void Update() override {
    if (Input().touches.empty()) return;
    // Only the first touch in the list counts. At −1 per pixel on both axes, a move of (3, 2)
    // pixels turns the object by −5 degrees.
    Vec2 d = Input().touches[0].deltaPosition;
    transform().localRotation += d.x * perPxX + d.y * perPxY;
  }
};

// Moves its object to the right until `until` seconds have passed.
class MovesFor : public Component {
 public:
  float until = 0;
  void Update() override {
    if (Time().time < until) transform().localPosition.x += 0.01f;
  }
};

// Wraps the steps in a whole solution text, with an expectation and one wrong play beside them.
// Steps that do not parse fail the test here and give an empty play, so the caller still runs on.
Play Parse(const std::string& steps) {
  std::vector<ContentError> errors;
  auto s = ParseSolution("test.json",
                         R"({"solution": {"steps": )" + steps + R"(, "expect": {"completed": 1, "at": "origin"}},
      "wrong": [{"steps": [{"wait": 1}], "expect": {"wrong": 1, "at": "origin"}}]})",
                         1, errors);
  EXPECT_TRUE(s) << (errors.empty() ? "" : errors[0].ToString());
  return s ? s->solution : Play{};
}

class SolutionPlayerTest : public ::testing::Test {
 protected:
  // The level stays at the origin, so the target's local (1, 2) is also its world position; the
  // tests below rely on those numbers when they work out screen points.
  void SetUp() override {
    run.engine().scenes.CreateEmptyScene("Test");
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    level = GameObject::Create("Level1");
    GameObject::Create("Target", &level->transform())->transform().localPosition = {1, 2, 0};
  }
  // Plays the steps to their end and returns what each frame saw.
  std::vector<Seen> Replay(const Play& play, std::string* error = nullptr) {
    // Each replay gets a new player but shares the engine, clock and scene with earlier ones, so a
    // second replay in a test starts from whatever the first left behind.
    SolutionPlayer player(play, level);
    std::vector<Seen> frames;
    // The cap ends a play that never finishes: 1000 frames are under 17 s of game time at 60
    // frames a second.
    for (int i = 0; i < 1000 && !player.finished(); ++i) {
      float t = Time().unscaledTime;
      // The player must feed the input for the coming span before the frame runs, and the touches
      // are recorded after it. Recording first would show the frame before.
      player.BeforeFrame(t, t + run.frameTime(), Input());
      run.Step(1);
      frames.push_back({Input().touches, Input().acceleration, Input().GetKeyDown(KeyCode::Space), t});
    }
    if (error) *error = player.error();
    return frames;
  }
  // Computed from the target's starting place, not its present one, so it does not follow a target
  // that a test has moved.
  Vec2 TargetOnScreen() { return Camera::MainView().WorldToScreen({1, 2}); }

  HeadlessRunner run;
  GameObject* level = nullptr;
};

TEST_F(SolutionPlayerTest, HoldKeepsOneFingerOnTheTargetForItsTime) {
  auto frames = Replay(Parse(R"([{"hold": "Target", "seconds": 0.5}])"));
  // Counts the frames with the finger down. The frame of the lift is left out, since its touch is
  // already Ended.
  int down = 0;
  for (auto& f : frames)
    if (f.touches.size() == 1 && f.touches[0].phase != TouchPhase::Ended) {
      ++down;
      EXPECT_EQ(f.touches[0].position, TargetOnScreen());
    }
  EXPECT_NEAR(down, 30, 1);  // 0.5 s at 60 frames a second
}

// A pinch starts 240 px wide around its target; a spread puts both fingers on the target itself.
TEST_F(SolutionPlayerTest, PinchAndSpreadMoveTwoFingersApartAroundTheTarget) {
  // The spread is sized in world units, so its pixel widths depend on the camera: scale 3 takes
  // the gap from 0.3 to 0.9 units. The pinch needs no conversion, 240 · 2 = 480.
  const float ppu = Camera::MainView().PixelsPerUnit();
  struct Case {
    const char* step;
    float first, last;  // pixels between the fingers
  };
  const Case cases[] = {{R"({"pinch": "Target", "scale": 2, "seconds": 0.3})", 240, 480},
                        {R"({"spread": "Target", "scale": 3, "seconds": 0.3})", 0.3f * ppu, 0.9f * ppu}};
  for (const Case& c : cases) {
    auto frames = Replay(Parse(std::string("[") + c.step + "]"));
    // −1 stands for no two-finger frame seen yet. If none ever comes, it stays and both distance
    // checks after the loop fail.
    float first = -1, last = -1;
    for (auto& f : frames)
      if (f.touches.size() == 2) {
        float d = math::Distance(f.touches[0].position, f.touches[1].position);
        if (first < 0) first = d;
        last = d;
        // Both fingers have to move evenly: if just one did, the gap could still be right while
        // the midpoint drifted off the target.
        EXPECT_NEAR((f.touches[0].position + f.touches[1].position).x / 2, TargetOnScreen().x, 0.01f) << c.step;
      }
    EXPECT_NEAR(first, c.first, 0.01f) << c.step;
    EXPECT_NEAR(last, c.last, 0.01f) << c.step;
  }
}

TEST_F(SolutionPlayerTest, FingersGoDownInTheSameFrame) {
  auto frames = Replay(Parse(R"([{"fingers": ["Target", {"world": [-1, -1]}], "seconds": 0.2}])"));
  // The first frame with any touch at all must already hold both fingers; if they landed a frame
  // apart, it would hold one and the size check would stop the test.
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
  // Overwritten in each frame with a touch, so it ends as the last place the finger was seen: from
  // (1, 2) by (0, −1) to (1, 1).
  Vec2 lastTouch;
  bool space = false;
  for (auto& f : frames) {
    if (!f.touches.empty()) lastTouch = f.touches[0].position;
    // GetKeyDown marks only the frame in which the key goes down, so the frames are combined
    // instead of looking at the last one.
    space = space || f.space;
  }
  EXPECT_EQ(lastTouch, Camera::MainView().WorldToScreen({1, 1}));
  // The key step comes after the accelerometer step, so this also shows that the tilt stays once
  // its 0.2 s are over.
  EXPECT_EQ(frames.back().accel, (Vec3{1, 0, 0}));
  EXPECT_TRUE(space);
}

TEST_F(SolutionPlayerTest, TurnGoesOnUntilTheObjectHasTurnedByTheAngle) {
  struct Case {
    float perPxX, perPxY, degrees;
  };
  // A Rotator, a slow one the other way round, and one that only answers up-and-down movement.
  const Case cases[] = {{-1, -1, 180}, {0.37f, 0, -90}, {0, 2, 450}};
  auto* target = FindTargetObject("Target", level);
  auto* turner = target->AddComponent<TurnsWithFinger>();
  for (const Case& c : cases) {
    // Starting at 30 shows that the turn is measured from where the object stands. The angle is
    // not wrapped either: 450 degrees must end at 480, not at 120.
    target->transform().localRotation = 30;
    turner->perPxX = c.perPxX;
    turner->perPxY = c.perPxY;
    std::string error;
    auto frames = Replay(Parse(R"([{"turn": "Target", "degrees": )" + std::to_string(c.degrees) + "}]"), &error);
    EXPECT_EQ(error, "") << c.degrees;
    EXPECT_NEAR(target->transform().localRotation, 30 + c.degrees, 0.5f) << c.degrees;
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(frames.back().touches.empty() || frames.back().touches[0].phase == TouchPhase::Ended) << "lifted";
  }
  // Nothing turns it: the play fails, saying how far it got.
  GameObject::Destroy(turner);
  // A frame passes after the destroy, so that the next replay meets a target nothing turns.
  run.Step(1);
  std::string error;
  Replay(Parse(R"([{"turn": "Target", "degrees": 90, "seconds": 0.2}])"), &error);
  EXPECT_NE(error.find("\"Target\" turned 0.0° of 90°"), std::string::npos) << error;
}

TEST_F(SolutionPlayerTest, SwipeGlidesFromItsFirstFrameToTheLiftWithoutAPause) {
  auto frames = Replay(Parse(R"([{"swipe": "Target", "direction": [0, 1], "speed": 6, "distance": 1.5}])"));
  auto began = std::find_if(frames.begin(), frames.end(), [](const Seen& f) { return f.Finger(0); });
  ASSERT_NE(began, frames.end());
  EXPECT_EQ(began->Finger(0)->phase, TouchPhase::Began);
  EXPECT_EQ(began->Finger(0)->position, TargetOnScreen());
  int frame = 0;
  // Stays −1 if the finger is never seen lifting, and then the duration check below fails.
  float lifted = -1;
  // Starts one frame after the touch began, because that frame has no earlier position to move
  // from. The lift frame is checked for movement too, before the loop breaks.
  for (auto f = began + 1; f != frames.end() && f->Finger(0); ++f) {
    ++frame;
    EXPECT_GT(f->Finger(0)->deltaPosition.y, 0) << "frame " << frame << " of the glide stands still";
    if (f->Finger(0)->phase == TouchPhase::Ended) {
      // 1.5 units straight up from (1, 2) is (1, 3.5).
      EXPECT_EQ(f->Finger(0)->position, Camera::MainView().WorldToScreen({1, 3.5f}));
      lifted = f->Finger(0)->time;
      break;
    }
  }
  // Compares the times stamped on the touches, not the frame times: the tolerance is far finer
  // than one frame of about 0.0167 s.
  EXPECT_NEAR(lifted - began->Finger(0)->time, 0.25f, 1e-4f) << "1.5 units at 6 units a second, down to up";
  // 0.25 s is 15 frames at 60 a second; one fewer is allowed for where the start falls within a
  // frame.
  EXPECT_GE(frame, 14) << "a move in every frame between";
}

TEST_F(SolutionPlayerTest, PinchBesideAHeldFingerLeavesThatFingerStillAndDown) {
  auto frames = Replay(Parse(R"([{"press": "Target"}, {"pinchBeside": 0, "scale": 2, "seconds": 0.3}])"));
  float first = -1, last = -1;
  for (auto& f : frames) {
    const Touch* held = f.Finger(0);
    // Checked in every frame from the first, so the held finger may not drop out even for a moment
    // when the pinch begins or ends.
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->position, TargetOnScreen());
    EXPECT_EQ(held->deltaPosition, Vec2{});
    // The second finger does all the moving here. The gap still goes from 240 to 480 pixels as in
    // a plain pinch, but it is measured from the held finger.
    if (const Touch* other = f.Finger(1)) {
      float d = math::Distance(held->position, other->position);
      if (first < 0) first = d;
      last = d;
    }
  }
  EXPECT_NEAR(first, 240, 0.01f);
  EXPECT_NEAR(last, 480, 0.01f);
  // No step releases finger 0, so it must still be down when the play ends.
  EXPECT_NE(frames.back().Finger(0)->phase, TouchPhase::Ended);

  std::string error;
  // The step parses, as whether a finger is down is known only while playing; the error therefore
  // comes from the player.
  Replay(Parse(R"([{"pinchBeside": 2, "scale": 2}])"), &error);
  EXPECT_NE(error.find("finger 2 is not held down"), std::string::npos) << error;
}

TEST_F(SolutionPlayerTest, UntilWaitsForShownHiddenAndAtRestOrFailsAtItsLimit) {
  auto* egg = GameObject::Create("Egg", &level->transform());
  egg->SetActive(false);
  // The three waits end one after another: the egg is shown at 0.5 s and hidden at 1.0 s, and the
  // target stops at 1.5 s.
  Engine::Get().timers.Once(nullptr, 0.5f, [egg] { egg->SetActive(true); });
  Engine::Get().timers.Once(nullptr, 1.0f, [egg] { egg->SetActive(false); });
  FindTargetObject("Target", level)->AddComponent<MovesFor>()->until = 1.5f;
  // Taken before the first replayed frame, so that the tap times count from the moment the timers
  // were set.
  const float t0 = Time().unscaledTime;
  auto frames = Replay(Parse(R"([{"until": "Egg", "is": "shown"}, {"tap": "Target", "finger": 1},
                                 {"until": "Egg", "is": "hidden"}, {"tap": "Target", "finger": 2},
                                 {"until": "Target", "is": "at rest"}, {"tap": "Target", "finger": 3}])"));
  for (int finger = 1; finger <= 3; ++finger) {
    // Each tap has its own finger number, so the first frame showing that finger tells when the
    // wait before it ended.
    auto tap = std::find_if(frames.begin(), frames.end(), [&](const Seen& f) { return f.Finger(finger); });
    ASSERT_NE(tap, frames.end()) << finger;
    // Entry 0 is only padding, because the fingers are numbered from 1.
    const float want[] = {0, 0.5f, 1.0f, 1.6f};  // shown, hidden, then still for 0.1 s
    EXPECT_NEAR(tap->time - t0, want[finger], 0.05f) << "finger " << finger;
  }

  std::string error;
  // Both timers have fired by now and the egg is hidden for good, so this wait can only run out.
  auto failed = Replay(Parse(R"([{"until": "Egg", "is": "shown", "within": 0.3}, {"tap": "Target"}])"), &error);
  EXPECT_NE(error.find("/solution/steps/0: \"Egg\" was not shown within 0.3 s"), std::string::npos) << error;
  // The limit of 0.3 s is about 18 frames; 30 leaves some room yet still catches a play that waits
  // on.
  EXPECT_LT(failed.size(), 30u);
  for (auto& f : failed) EXPECT_TRUE(f.touches.empty()) << "the play stops at the failed wait";
}

TEST_F(SolutionPlayerTest, EveryPlayStartsFromAnUprightStillPhone) {
  Input().SetAcceleration({1, 0, 0});  // as the last level's play left it
  auto frames = Replay(Parse(R"([{"wait": 0.1}])"));
  ASSERT_FALSE(frames.empty());
  // Looks at the very first frame: the tilt has to be reset before that frame runs, not during the
  // play.
  EXPECT_EQ(frames.front().accel, InputState::kUpright);
}

TEST_F(SolutionPlayerTest, ExpectationsCountAtLeastAndGiveEachReportItsPlace) {
  std::vector<ContentError> errors;
  auto parsed = ParseSolution("test.json", R"({"solution": {"steps": [{"wait": 0.1}],
      "expect": {"completedAtLeast": 2, "atEach": ["pointer", [1, 2]], "at": "origin"}},
      "wrong": [{"steps": [{"wait": 1}], "expect": {"wrong": 1, "at": "origin"}}]})",
                              1, errors);
  ASSERT_TRUE(parsed);
  // Nothing moves the pointer in this test, so its world position can be worked out once and used
  // for all cases.
  const Vec2 p = Camera::MainView().ScreenToWorld(Input().mousePosition());
  const Vec3 pointer{p.x, p.y, 0};
  struct Case {
    std::vector<Vec3> completions;
    const char* verdict;  // part of what Judge says, "" when it passes
  };
  // The first two reports are held to the atEach places and later ones to "at", the origin. Extra
  // completions are fine, but a third one at (1, 2) is not.
  const Case cases[] = {
      {{pointer, {1, 2, 0}}, ""},
      {{pointer, {1, 2, 0}, {0, 0, 0}, {0, 0, 0}}, ""},
      {{pointer}, "raised 1 completion and 0 wrong answers, expected 2 or more completions"},
      {{pointer, {0, 0, 0}}, "report 2 (completion) at (0.000, 0.000, 0.000), expected (1.000, 2.000, 0.000)"},
      {{pointer, {1, 2, 0}, {1, 2, 0}}, "report 3"},
  };
  for (const Case& c : cases) {
    // Created before the events are raised, since the player has to hear them, and anew for each
    // case so that reports do not carry over. No frame is played; Judge works from the reports
    // alone.
    SolutionPlayer player(parsed->solution, level);
    for (Vec3 at : c.completions) game::LevelEvents::OnCompletedLevel.Raise(at);
    std::string verdict = player.Judge();
    if (std::string(c.verdict).empty())
      EXPECT_EQ(verdict, "") << c.completions.size();
    else
      EXPECT_NE(verdict.find(c.verdict), std::string::npos) << verdict;
  }
}

TEST_F(SolutionPlayerTest, AMissingObjectStopsThePlayWithWhereAndWhat) {
  std::string error;
  // Steps are counted from 0, so the missing object is in step 1. The step parses, and the name is
  // looked up only when its turn comes.
  Replay(Parse(R"([{"tap": "Target"}, {"tap": "Nowhere"}, {"tap": "Target"}])"), &error);
  EXPECT_NE(error.find("/solution/steps/1"), std::string::npos) << error;
  EXPECT_NE(error.find("\"Nowhere\""), std::string::npos) << error;
}

}  // namespace

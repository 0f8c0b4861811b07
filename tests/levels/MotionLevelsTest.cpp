// The levels solved by moving the phone: the shake filter, the summed upside-down timers, the apple
// tree and the champagne on small levels built in code, and the cliff level's world gravity in the
// game, whatever ends the level.
#include <gtest/gtest.h>

#include <functional>

#include "app/Autoplay.h"
#include "core/CollisionTrigger.h"
#include "core/LevelManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "feedback/SfxPlayer.h"
#include "levels/answer/NumberInput.h"
#include "levels/motion/AppleTree.h"
#include "levels/motion/DriveCarFlyCliff.h"
#include "levels/motion/DropWaterWhenRotatePhone.h"
#include "levels/motion/MakeWaterBottleTheSame.h"
#include "levels/motion/WhereTheChampagne.h"
#include "support/LogCapture.h"
#include "support/ReportLog.h"

using namespace engine;
using namespace game;

namespace {

// Accelerometer readings in g: the upright phone reads -1 along y, and turning it over flips the
// sign.
constexpr Vec3 kUpright{0, -1, 0};
constexpr Vec3 kUpsideDown{0, 1, 0};

// A headless engine with an empty scene and the accelerometer under the test's hand.
class Motion : public ::testing::Test {
 public:
  void SetUp() override { run.engine().scenes.CreateEmptyScene("Test"); }
  // The reading is put back so that a tilt held at the end of a test does not reach the next one.
  void TearDown() override { Input().SetAcceleration(kUpright); }
  // Holds the phone at `g` for that many frames (1/60 s each).
  void Hold(Vec3 g, int frames) {
    Input().SetAcceleration(g);
    run.Step(frames);
  }
  GameObject* Make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    auto* o = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    o->SetActive(active);
    return o;
  }
  HeadlessRunner run;
  testing_support::ReportLog reports;
};

// The shake detector by itself: counts the frames that detect a shake.
class CountingShake : public ShakeDetector {
 public:
  CountingShake() : ShakeDetector(KeyCode::D) {}
  int shakes = 0;

 protected:
  void OnShake() override { ++shakes; }
};

// Each case moves the phone from rest and checks whether the detector fired. The threshold of 2 g
// is held squared, as 4: a sideways jolt of 1.9 g is 3.61 and stays below, while 2.1 g is 4.41, or
// about 4.26 once the filter has moved a sixtieth of the way, and passes.
TEST_F(Motion, ShakeNeedsAJoltOfTwoGAgainstTheFilteredReading) {
  struct Case {
    const char* what;
    std::function<void(Motion&)> move;
    bool shaken;
  };
  const Case cases[] = {
      {"at rest for 5 s", [](Motion& m) { m.Hold(kUpright, 300); }, false},
      {"lying face up, still",
       [](Motion& m) {
         m.Hold({0, 0, -1}, 300);
       },
       false},
      // The filter trails a slow turn by far less than 2 g.
      {"turned upside down over 1 s",
       [](Motion& m) {
         // 0.0524 rad is 3 degrees, so sixty one-frame steps make the half turn.
         for (int i = 1; i <= 60; ++i) m.Hold({std::sin(i * 0.0524f), -std::cos(i * 0.0524f), 0}, 1);
       },
       false},
      {"a 1.9 g jolt for one frame",
       [](Motion& m) {
         m.Hold({1.9f, -1, 0}, 1);
       },
       false},
      {"a 2.1 g jolt for one frame",
       [](Motion& m) {
         m.Hold({2.1f, -1, 0}, 1);
       },
       true},
      {"the desktop shake's jolts",
       [](Motion& m) {
         m.Hold({2.5f, -0.4f, 0}, 1);
         m.Hold({-2.5f, -1.6f, 0}, 1);
       },
       true},
  };
  for (auto& c : cases) {
    // Rest comes before the new detector, which would otherwise start from the jolt of the
    // previous case.
    Input().SetAcceleration(kUpright);
    auto* shake = Make("Shake")->AddComponent<CountingShake>();
    run.Step(1);
    EXPECT_FLOAT_EQ(shake->shakeDetectionThreshold, 4) << "squared when it starts";
    EXPECT_FLOAT_EQ(shake->lowPassFilterFactor, 1.f / 60.f);
    c.move(*this);
    EXPECT_EQ(shake->_isShaked, c.shaken) << c.what;
    GameObject::Destroy(shake->gameObject());
    run.Step(1);
  }
}

TEST_F(Motion, EveryDetectingFrameRunsTheShakeAgainAndTheKeyCountsAsOne) {
  auto* shake = Make("Shake")->AddComponent<CountingShake>();
  run.Step(1);
  // From rest this reading is (3, 3) away, about 4.2 g. Three frames of a filter that moves a
  // sixtieth per frame leave about 4.0 g, still over 2, so each frame fires.
  Hold({3, 2, 0}, 3);  // a hard jolt held: the filter needs many frames to catch up
  EXPECT_EQ(shake->shakes, 3);

  // Two seconds at rest, so that the key is the one shake the next detector can see.
  Hold(kUpright, 120);
  auto* keyed = Make("Keyed")->AddComponent<CountingShake>();
  run.Step(1);
  // Held for 0.1 s, about six frames: a detector that asked whether the key is down, rather than
  // going down, would count several.
  run.script.Key(run.scriptTime(), KeyCode::D, true);
  run.script.Key(run.scriptTime() + 0.1f, KeyCode::D, false);
  run.StepSeconds(0.3f);
  EXPECT_EQ(keyed->shakes, 1);  // the key goes down once
  EXPECT_TRUE(keyed->_isShaked);
}

// ---- AppleTree ----------------------------------------------------------------------------------

struct AppleLevel {
  GameObject* root;
  AppleTree* tree;
  NumberInput* input;
  std::vector<GameObject*> apples;
  GameObject* cat;
  // Everything hangs under the root, so destroying it takes the script along. The tree is never
  // given the NumberInput, yet its answers follow that input's number.
  AppleLevel() {
    root = GameObject::Create("Level13");
    input = GameObject::Create("NumberInput", &root->transform())->AddComponent<NumberInput>();
    for (int i = 0; i < 3; ++i) {
      auto* a = GameObject::Create("apple", &root->transform());
      a->SetActive(false);
      apples.push_back(a);
    }
    cat = GameObject::Create("cat", &root->transform());
    cat->SetActive(false);
    tree = GameObject::Create("Script", &root->transform())->AddComponent<AppleTree>();
    for (auto* a : apples) tree->apples.push_back(a);
    tree->cat = cat;
  }
  // An apple with two bodies is not counted, so a count of 3 also proves that no apple was given a
  // second one.
  int Falling() const {
    int n = 0;
    for (auto* a : apples) n += a->activeSelf() && a->GetComponents<Rigidbody2D>().size() == 1;
    return n;
  }
};

TEST_F(Motion, AppleTreeDropsItsApplesOnTheFirstShakeOnlyAndCountsAfterIt) {
  AppleLevel level;
  run.Step(1);
  level.input->number = 6;
  level.tree->Answer();
  // Take gives the reports as text, W for wrong and C for completed with the place, and empties
  // the log, so each Take shows what came since the last.
  EXPECT_EQ(reports.Take(), "W@0") << "the right count before the shake";

  Hold({3, -1, 0}, 1);
  EXPECT_TRUE(level.cat->activeSelf()) << "the cat at once";
  EXPECT_EQ(level.Falling(), 0);
  // With the shake's own frame this makes 60 frames, 1 s. The next 0.53 s bring it to 1.53 s, by
  // which all three apples have their bodies.
  Hold(kUpright, 59);  // 1 s after the shake: none yet
  EXPECT_EQ(level.Falling(), 0);
  run.StepSeconds(0.53f);
  EXPECT_EQ(level.Falling(), 3);

  Hold({3, -1, 0}, 2);  // a second shake
  run.StepSeconds(2);
  EXPECT_EQ(level.Falling(), 3) << "each apple keeps its one body";
  EXPECT_EQ(run.engine().timers.size(), 0u) << "nothing more was scheduled";

  level.tree->Answer();
  level.input->number = 5;
  level.tree->Answer();
  EXPECT_EQ(reports.Take(), "C@0 W@0");
}

TEST_F(Motion, AppleTreeSoundsTheGroundAndSaysWhenTheLevelHasNoSfxPlayer) {
  AppleLevel level;
  run.Step(1);
  auto* ground = Make("ground", level.root);
  auto* apple3 = Make("apple3", level.root);
  {
    testing_support::LogCapture log;
    // Contacts are raised by hand as (ground, other). Of the four, just one may be logged as
    // apples and just one may miss the player, with no other error.
    CollisionTrigger::OnEnterCollision.Raise(ground, level.apples[0]);
    CollisionTrigger::OnEnterCollision.Raise(ground, apple3);
    CollisionTrigger::OnEnterCollision.Raise(ground, level.cat);
    CollisionTrigger::OnEnterCollision.Raise(level.apples[0], ground);  // the other way round: nothing
    EXPECT_EQ(log.Count("ground contacted with apples"), 1);
    EXPECT_EQ(log.Count("No Sfx player in level 5"), 1);
    EXPECT_EQ(log.Count(log::Level::Error), 1);
  }
  // Added after a contact has already found no player, so the script must look for it again
  // instead of keeping the earlier result.
  auto* sfx = level.tree->gameObject()->AddComponent<SfxPlayer>();
  sfx->sfxs = {{"drop", "Sounds/drop"}, {"meow", "Sounds/meow"}};
  testing_support::LogCapture log;
  CollisionTrigger::OnEnterCollision.Raise(ground, level.apples[0]);
  CollisionTrigger::OnEnterCollision.Raise(ground, level.cat);
  EXPECT_EQ(log.Count(log::Level::Error), 0);
  EXPECT_TRUE(GameObject::Find("SoundEffect"));

  GameObject::Destroy(level.root);
  run.Step(1);
  testing_support::LogCapture after;
  CollisionTrigger::OnEnterCollision.Raise(ground, level.apples[0]);
  EXPECT_FALSE(after.Contains("ground contacted")) << "the handler goes with the level";
}

// ---- WhereTheChampagne -----------------------------------------------------------------------------

TEST_F(Motion, ChampagneAnswersOnlyAfterTheShakeAndSpraysThreeSecondsAfterEachShake) {
  Make("Main Camera")->AddComponent<Camera>()->transform().localPosition = {0, 0, -10};
  auto* root = Make("Level27");
  auto* script = Make("Script", root)->AddComponent<WhereTheChampagne>();
  script->wrongSpot = Make("EmptyGlass", root);
  script->correctSpot = Make("FullGlass", root);
  script->champagne = Make("Spray", root, false);
  script->bottleCap = Make("Cork", root);
  run.script.Press(0, 0, {540 + 192, 960});  // one unit right of the centre
  run.Step(1);
  EXPECT_FALSE(script->correctSpot->activeSelf()) << "hidden when the script starts";

  // Called directly although the spot is hidden: the answer depends on the shake, not on what can
  // be tapped.
  script->CorrectSpot();
  ASSERT_EQ(reports.list.size(), 1u);
  EXPECT_NEAR(reports.list[0].at.x, 1, 1e-4f) << "at the pointer";
  EXPECT_EQ(reports.Take(), "W@1.0,0.0");

  Hold({3, -1, 0}, 1);
  EXPECT_FALSE(script->bottleCap->activeSelf());
  EXPECT_FALSE(script->wrongSpot->activeSelf());
  EXPECT_TRUE(script->correctSpot->activeSelf());
  EXPECT_TRUE(script->champagne->activeSelf());
  Hold(kUpright, 1);
  // One upright frame and 2.9 s make 2.92 s after the shake, and 0.15 s more make 3.07 s, so the
  // end of the spray is held between the two.
  run.StepSeconds(2.9f);
  EXPECT_TRUE(script->champagne->activeSelf());
  run.StepSeconds(0.15f);
  EXPECT_FALSE(script->champagne->activeSelf()) << "3 s after the detecting frame";

  Hold({-3, -1, 0}, 1);
  EXPECT_TRUE(script->champagne->activeSelf()) << "a new shake sprays again";

  script->CorrectSpot();
  script->WrongSpot();
  ASSERT_EQ(reports.list.size(), 2u);
  EXPECT_NEAR(reports.list[0].at.x, 1, 1e-4f);
  EXPECT_EQ(reports.Take(), "C@1.0,0.0 W@1.0,0.0");
}

// ---- the upside-down detectors ------------------------------------------------------------------

TEST_F(Motion, RainComesAfterOneAndAHalfSecondsUpsideDownSummedOverEveryTurn) {
  auto* root = Make("Level20");
  auto* rain = Make("Water", root);
  auto* script = Make("Script", root)->AddComponent<DropWaterWhenRotatePhone>();
  script->water = rain;
  run.Step(1);
  EXPECT_FALSE(rain->activeSelf()) << "hidden when the script starts";

  // Two seconds, more than the 1.5 s needed, so the timer stays at zero because the reading has to
  // exceed 0.8.
  Hold({0, 0.8f, 0}, 120);  // exactly 0.8 is not upside down
  EXPECT_EQ(script->timer, 0);
  // The sum is 0.6, 1.2 and then 1.8 s, past 1.5 s in the third turn alone; the half second
  // upright in between neither adds nor resets.
  for (int period = 1; period <= 3; ++period) {
    Hold(kUpsideDown, 36);  // 0.6 s
    EXPECT_EQ(script->isUpsideDown, period == 3) << "period " << period;
    Hold(kUpright, 30);
  }
  EXPECT_TRUE(rain->activeSelf());
  script->CorrectSpot();
  EXPECT_EQ(reports.completed(), 1);
}

TEST_F(Motion, RainSpotBeforeTheRainIsWrong) {
  auto* script = Make("Script")->AddComponent<DropWaterWhenRotatePhone>();
  run.Step(1);
  Hold(kUpsideDown, 60);
  script->CorrectSpot();
  script->WrongSpot();
  EXPECT_EQ(reports.wrong(), 2);
  EXPECT_EQ(reports.completed(), 0);
}

TEST_F(Motion, BottlesEmptyAfterOnePointFourSecondsAndTheLevelCompletesTwoSecondsLater) {
  auto* root = Make("Level34");
  auto* script = Make("Script", root)->AddComponent<MakeWaterBottleTheSame>();
  GameObject* waters[] = {Make("Water0", root), Make("Water1", root)};
  for (auto* w : waters) script->waters.push_back(w);
  run.Step(1);

  // 50 + 33 = 83 frames make 1.383 s, one frame short of 1.4 s.
  Hold(kUpsideDown, 50);
  Hold(kUpright, 60);
  Hold(kUpsideDown, 33);  // 83 frames: 1.383 s in all
  EXPECT_FALSE(script->isUpsideDown);
  EXPECT_TRUE(waters[0]->activeSelf());
  // The 84th frame is 1.4 s; summed frame times may round it to the next, so two are allowed. The
  // limit of 5 keeps the loop from running on.
  int more = 0;
  while (!script->isUpsideDown && more < 5) Hold(kUpsideDown, 1), ++more;
  EXPECT_LE(more, 2) << "at 1.4 s";
  EXPECT_FALSE(waters[0]->activeSelf());
  EXPECT_FALSE(waters[1]->activeSelf());

  Hold(kUpright, 60);  // turned back: changes nothing
  // 60 + 59 = 119 frames since the mark, one short of 2 s. Turning upright and over again neither
  // stops nor restarts the wait.
  Hold(kUpsideDown, 59);
  EXPECT_EQ(reports.Take(), "");
  run.Step(1);
  EXPECT_EQ(reports.Take(), "C@0") << "2 s after the 1.4-s mark";
  run.StepSeconds(3);
  EXPECT_EQ(reports.Take(), "") << "once";

  script->WrongMove();
  EXPECT_EQ(reports.wrong(), 1);
}

// ---- DriveCarFlyCliff, in the game --------------------------------------------------------------

class CliffLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    log::SetMinLevel(log::Level::Warning);
    std::string why;
    ASSERT_TRUE(autoplay::OpenLevel(run, 42, why)) << why;
    run.Step(1);
  }
  void TearDown() override {
    Input().SetAcceleration(kUpright);
    log::SetMinLevel(log::Level::Info);
  }
  Vec2 Gravity() { return PhysicsWorld::Get().gravity(); }
  HeadlessRunner run;
  testing_support::ReportLog reports;
};

TEST_F(CliffLevel, GravityTurnsOnlyWhileThePhoneIsTiltedRightPastPointSeven) {
  auto* script = autoplay::PlacedLevel()->GetComponentInChildren<DriveCarFlyCliff>();
  ASSERT_TRUE(script);
  const Vec2 start = Gravity();
  struct Step {
    Vec3 accel;
    Vec2 gravity;
  };
  // The rows run in order on one level, each starting from the state the last one left. Above 0.7
  // turns the gravity and below it restores it, while 0.7 itself keeps what was there: turned
  // after 0.71, ordinary after 0.2.
  const Step steps[] = {
      {kUpright, start},
      {{0.69f, -0.7f, 0}, start},
      {{0.71f, -0.7f, 0}, script->gravitySet},
      {{0.7f, -0.7f, 0}, script->gravitySet},  // exactly 0.7 leaves it as it is
      {{0.2f, -0.9f, 0}, start},
      {{0.7f, -0.7f, 0}, start},
      {{-0.9f, -0.4f, 0}, start},
  };
  for (auto& s : steps) {
    Input().SetAcceleration(s.accel);
    run.Step(1);
    EXPECT_EQ(Gravity(), s.gravity) << "x = " << s.accel.x;
  }
}

// Gravity belongs to the physics world and not to the level, so a level that goes away while
// tilted has to hand it back. Each way of leaving gets an engine of its own.
TEST(CliffLevelLeft, TheOrdinaryGravityComesBackWhateverEndsTheLevel) {
  struct Way {
    const char* name;
    std::function<void(HeadlessRunner&)> leave;
  };
  const Way ways[] = {
      {"reload", [](HeadlessRunner&) { LevelManager::Instance()->ReloadLevel(); }},
      {"next level", [](HeadlessRunner&) { LevelManager::Instance()->NextLevel(); }},
      {"back to the menu",
       [](HeadlessRunner& r) {
         r.script.Key(r.scriptTime(), KeyCode::Escape, true);
         r.script.Key(r.scriptTime() + 0.05f, KeyCode::Escape, false);
       }},
  };
  log::SetMinLevel(log::Level::Warning);
  for (auto& way : ways) {
    HeadlessRunner run;
    std::string why;
    ASSERT_TRUE(autoplay::OpenLevel(run, 42, why)) << why;
    Input().SetAcceleration({0.87f, -0.5f, 0});
    run.Step(2);
    // Without turned gravity here, the checks after leaving would prove nothing.
    ASSERT_NE(PhysicsWorld::Get().gravity(), (Vec2{0, -9.8f}));
    way.leave(run);
    run.StepSeconds(1);  // the phone still tilted
    // If a level with this script is in place again, as after a reload, the tilted phone has
    // turned the gravity anew, so it is set upright first. Otherwise the ordinary gravity must be
    // back with the phone still tilted.
    if (auto* again = autoplay::PlacedLevel() ? autoplay::PlacedLevel()->GetComponentInChildren<DriveCarFlyCliff>()
                                              : nullptr) {
      // A fresh copy of the level turns the gravity with the tilt; upright, it has the ordinary one.
      EXPECT_EQ(PhysicsWorld::Get().gravity(), again->gravitySet) << way.name;
      Input().SetAcceleration(kUpright);
      run.Step(1);
    }
    EXPECT_EQ(PhysicsWorld::Get().gravity(), (Vec2{0, -9.8f})) << way.name;
    Input().SetAcceleration(kUpright);
  }
  log::SetMinLevel(log::Level::Info);
}

TEST_F(CliffLevel, DrivenOffTheCliffIsWrongAndTheLevelStartsOverTwoSecondsLater) {
  // Kept to compare with: a restart puts a new object in place of this one.
  GameObject* first = autoplay::PlacedLevel();
  auto* script = first->GetComponentInChildren<DriveCarFlyCliff>();
  script->DriveCar();
  EXPECT_EQ(script->carRig->velocity(), (Vec2{1, 0}));
  // Waits until the fall is reported; the restart is timed from that moment, so 1.9 s is before it
  // and 2.1 s after.
  ASSERT_TRUE(run.StepUntil([&] { return !reports.list.empty(); }, 5));
  EXPECT_EQ(reports.Take(), "W@0");
  run.StepSeconds(1.9f);
  EXPECT_EQ(autoplay::PlacedLevel(), first);
  run.StepSeconds(0.2f);
  EXPECT_NE(autoplay::PlacedLevel(), first);
  EXPECT_EQ(reports.Take(), "") << "a fresh car at the start";
}

}  // namespace

// Tweens: eases at chosen progress points, delays, sequences, callbacks, and tweens dying with their
// targets.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenModule.h"
#include "engine/platform/HeadlessRunner.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace enginetest;

namespace {

// One row of the curve table. The name labels failures and becomes part of the generated test's
// name; the three floats are the eased values at a quarter, half and three quarters of the way.
// They may pass 1 where a curve overshoots, as OutBack does with 1.0876975 at the half.
struct EaseCase {
  const char* name;
  Ease ease;
  float at25, at50, at75;
};

// Values worked out by hand from each curve's formula.
const EaseCase kEases[] = {
    {"Linear", Ease::Linear, 0.25f, 0.5f, 0.75f},
    {"Smooth", Ease::Smooth, 0.15625f, 0.5f, 0.84375f},
    {"Decelerate", Ease::Decelerate, 0.4375f, 0.75f, 0.9375f},
    {"Accelerate", Ease::Accelerate, 0.0625f, 0.25f, 0.5625f},
    {"InOutQuad", Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {"InCubic", Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {"OutCubic", Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {"InOutCubic", Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {"InSine", Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
    {"OutSine", Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
    {"InOutSine", Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
    {"OutBack", Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
    {"OutElastic", Ease::OutElastic, 0.9116117f, 1.015625f, 1.0055243f},
    {"InBounce", Ease::InBounce, 0.02734375f, 0.234375f, 0.52734375f},
    {"OutBounce", Ease::OutBounce, 0.47265625f, 0.765625f, 0.97265625f},
};

// Runs its one test body once per row of kEases.
class EaseTest : public ::testing::TestWithParam<EaseCase> {};

// A one-second tween from x = 0 to x = 1, read at 15, 30, 45 and 60 frames of 1/60 s.
TEST_P(EaseTest, TweenFollowsTheCurve) {
  const EaseCase& c = GetParam();
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  auto* o = GameObject::Create("o");
  bool done = false;
  // The move goes from 0 to 1 in one second, so x is the eased progress itself: with Accelerate,
  // 15 frames give a progress of 0.25 and x = 0.0625.
  Tween t = Tween::LocalMove(o, {1, 0, 0}, 1.f, c.ease).OnComplete([&] { done = true; });
  const float expected[] = {c.at25, c.at50, c.at75};
  // Three rounds of 15 frames reach 0.75 s. In each the tween must still be active and its
  // callback not yet run; the last 15 frames follow after the loop.
  for (float e : expected) {
    run.Step(15);
    EXPECT_NEAR(o->transform().localPosition.x, e, 1e-4f) << c.name;
    EXPECT_TRUE(t.active());
    EXPECT_FALSE(done);
  }
  run.Step(15);
  // The end is compared more tightly than the points on the way: a finished tween has to land on
  // its target, whatever the curve did before.
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 1.f) << c.name;
  EXPECT_TRUE(done);
  EXPECT_FALSE(t.active());
  // The curve function is also checked directly, since every curve must start at 0 and end at 1.
  EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0);
  EXPECT_FLOAT_EQ(Evaluate(c.ease, 1), 1);
}

// The row's name serves as the test's suffix, so it must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Eases, EaseTest, ::testing::ValuesIn(kEases),
                         [](const auto& c) { return std::string(c.param.name); });

// Fixture with frames of 0.1 s, so that Step(5) is half a second, and with an empty scene for the
// objects the tests create.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : run(1, 0.1f) { run.engine().scenes.CreateEmptyScene("Test"); }
  HeadlessRunner run;
  // The tween module of this runner's engine. The tests use its size to check that finished or
  // dropped tweens do not stay behind.
  TweenModule& tweens() { return run.engine().GetOrAddModule<TweenModule>(); }
};

// Reads its object's x in Update and in LateUpdate.
class XReader : public Component {
 public:
  // Gets two entries per frame: even indexes come from Update, odd ones from LateUpdate.
  std::vector<float> seen;
  void Update() override { seen.push_back(transform().localPosition.x); }
  void LateUpdate() override { seen.push_back(transform().localPosition.x); }
};

TEST_F(TweenTest, TweensRunBetweenUpdateAndLateUpdate) {
  auto* o = GameObject::Create("o");
  auto* reader = o->AddComponent<XReader>();
  Tween::LocalMove(o, {1, 0, 0}, 1.f);
  // Two frames give four reads: 0 and 0.1, then 0.1 and 0.2. x changes inside a frame, between the
  // two reads, and not between one LateUpdate and the next Update.
  run.Step(2);
  ASSERT_EQ(reader->seen.size(), 4u);
  EXPECT_FLOAT_EQ(reader->seen[0], 0);
  EXPECT_NEAR(reader->seen[1], 0.1f, 1e-5f);
  EXPECT_NEAR(reader->seen[2], 0.1f, 1e-5f);
  EXPECT_NEAR(reader->seen[3], 0.2f, 1e-5f);
}

TEST_F(TweenTest, EachPropertyReachesItsTarget) {
  auto* parent = GameObject::Create("parent");
  // The parent is moved and turned so that world and local values differ: a child with a world
  // rotation of 120 has a local one of 90 here. Tweens that mixed up the two spaces would miss
  // their targets.
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localRotation = 30;
  auto* child = GameObject::Create("child", &parent->transform());
  auto* fading = GameObject::Create("fading");
  auto* alpha = fading->AddComponent<FadeProbe>();

  Tween::Move(child, {12, 3, 0}, 0.5f);
  Tween::Scale(child, {2, 0.5f}, 0.5f);
  Tween::Rotate(child, 120, 0.5f);
  Tween::LocalRotate(parent, 0, 0.5f).SetDelay(0.5f);  // after the world tweens end
  Tween::Fade(fading, 0.2f, 0.5f);
  run.Step(2);
  EXPECT_NEAR(alpha->alpha, 1 - 0.8f * 0.4f, 1e-5f);  // linear, 40 % in
  // This reaches 0.5 s, where the world tweens end and the parent has not begun to turn. Checked
  // later, the child would have been carried along by its parent.
  run.Step(3);
  EXPECT_NEAR(child->transform().position().x, 12, 1e-4f);
  EXPECT_NEAR(child->transform().position().y, 3, 1e-4f);
  EXPECT_NEAR(child->transform().rotation(), 120, 1e-4f);
  EXPECT_EQ(child->transform().localScale, Vec2(2, 0.5f));
  EXPECT_FLOAT_EQ(alpha->alpha, 0.2f);
  run.Step(5);
  EXPECT_FLOAT_EQ(parent->transform().localRotation, 0);
  // Tweens that have ended, the delayed one included, are removed from the module.
  EXPECT_EQ(tweens().size(), 0u);
}

TEST_F(TweenTest, DelayFromAndUnscaledTime) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  auto* c = GameObject::Create("c");
  a->transform().localPosition = {5, 0, 0};
  // From sets the start value, but it is applied only once the delay is over. At 1 s the move is
  // half done, so x is 0.5; starting from the object's own 5 it would be 3.
  Tween::LocalMove(a, {1, 0, 0}, 1.f).SetDelay(0.5f).From(Vec3{0, 0, 0});
  run.Step(4);
  EXPECT_FLOAT_EQ(a->transform().localPosition.x, 5) << "untouched while the delay runs";
  run.Step(6);
  EXPECT_NEAR(a->transform().localPosition.x, 0.5f, 1e-5f) << "from the given start";

  // With scaled time stopped, the plain tween stays at its start while the unscaled one covers 0.5
  // s of its second.
  Time().timeScale = 0;
  Tween::LocalMove(b, {1, 0, 0}, 1.f);
  Tween::LocalMove(c, {1, 0, 0}, 1.f).SetUnscaled();
  run.Step(5);
  EXPECT_FLOAT_EQ(b->transform().localPosition.x, 0);
  EXPECT_NEAR(c->transform().localPosition.x, 0.5f, 1e-5f);
}

TEST_F(TweenTest, SequenceRunsStepsInOrderAndCarriesLeftoverTime) {
  auto* o = GameObject::Create("o");
  auto* s = GameObject::Create("s");
  std::vector<std::string> log;
  Sequence seq = Tween::Sequence();
  // A joined tween runs alongside the step before it, and the next step waits for the longer of
  // the two: max(0.25, 0.45) = 0.45 s. The later steps end at 1.45, 1.75 and 1.95 s. None of these
  // falls on a 0.1 s frame, so each step has to pass its unused time on to the next.
  seq.Append(Tween::LocalMove(o, {1, 0, 0}, 0.25f).OnComplete([&] { log.push_back("first"); }))
      .Join(Tween::Scale(s, {3, 3}, 0.45f))
      .Append(Tween::LocalMove(o, {2, 0, 0}, 1.f))
      .AppendCallback([&] { log.push_back("callback"); })
      .AppendInterval(0.3f)
      .Append(Tween::LocalMove(o, {0, 0, 0}, 0.2f));
  seq.OnComplete([&] { log.push_back("sequence"); });

  run.Step(3);  // 0.3 s: the first move ended at 0.25 s, the joined scale is still running
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 1);
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  run.Step(2);  // 0.5 s: the group ended at 0.45 s, 0.05 s into the second move (from x = 1)
  EXPECT_FLOAT_EQ(s->transform().localScale.x, 3);
  EXPECT_NEAR(o->transform().localPosition.x, 1.05f, 1e-4f);
  run.Step(10);  // 1.5 s: second move done at 1.45, callback, 0.05 s into the interval
  EXPECT_NEAR(o->transform().localPosition.x, 2, 1e-5f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "callback"}));
  run.Step(3);  // 1.8 s: interval ended at 1.75, 0.05 s into the last move
  // 0.05 s of the 0.2 s move is a quarter of the way from 2 to 0, hence 1.5.
  EXPECT_NEAR(o->transform().localPosition.x, 1.5f, 1e-4f);
  EXPECT_TRUE(seq.active());
  // Goes on to 2.0 s, past the end at 1.95 s; only now may the sequence's own callback run.
  run.Step(2);
  EXPECT_NEAR(o->transform().localPosition.x, 0, 1e-5f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "callback", "sequence"}));
  EXPECT_FALSE(seq.active());
}

TEST_F(TweenTest, SequenceTakesOnlyNewTweens) {
  // A started tween, or the sequence itself, appended to a sequence is a programmer's mistake.
  auto* o = GameObject::Create("o");
  Tween running = Tween::LocalMove(o, {1, 0, 0}, 1.f);
  // One frame is enough for the tween to count as started.
  run.Step(1);
  Sequence seq = Tween::Sequence();
  // EXPECT_DEATH runs its statement in a child process and matches the message against its error
  // output, so seq is unchanged here for the second check.
  EXPECT_DEATH(seq.Append(running), "only new tweens");
  EXPECT_DEATH(seq.Append(seq), "only new tweens");
}

TEST_F(TweenTest, DestroyedTargetDropsItsTweensSilently) {
  testing_support::LogCapture logs;
  auto* doomed = GameObject::Create("doomed");
  auto* other = GameObject::Create("other");
  bool completed = false, seqCompleted = false, laterStep = false;
  Tween::LocalMove(doomed, {1, 0, 0}, 1.f).OnComplete([&] { completed = true; });
  Sequence seq = Tween::Sequence();
  // Only the first step targets the doomed object. Losing it must end the whole sequence: neither
  // the callback nor the move of the other object may follow.
  seq.Append(Tween::LocalMove(doomed, {1, 0, 0}, 0.5f))
      .AppendCallback([&] { laterStep = true; })
      .Append(Tween::LocalMove(other, {1, 0, 0}, 0.5f));
  seq.OnComplete([&] { seqCompleted = true; });
  // The call is tied to doomed by its second argument and so is dropped with it, though it moves
  // nothing.
  Tween::Call([&] { completed = true; }, doomed).SetDelay(0.5f);
  run.Step(2);
  GameObject::Destroy(doomed);
  // Two more seconds, longer than any of these tweens would have needed, so a survivor would show
  // itself.
  run.Step(20);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(seqCompleted);
  EXPECT_FALSE(laterStep);
  EXPECT_FALSE(seq.active());
  EXPECT_FLOAT_EQ(other->transform().localPosition.x, 0);
  EXPECT_EQ(tweens().size(), 0u);
  EXPECT_EQ(logs.lines.size(), 0u) << logs.All();
}

TEST_F(TweenTest, KillStopsOrCompletes) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  auto* c = GameObject::Create("c");
  int completions = 0;
  Tween ta = Tween::LocalMove(a, {1, 0, 0}, 1.f).OnComplete([&] { ++completions; });
  Tween tb = Tween::LocalMove(b, {1, 0, 0}, 1.f).OnComplete([&] { ++completions; });
  Tween::LocalMove(c, {1, 0, 0}, 1.f).OnComplete([&] { ++completions; });
  Tween::Scale(c, {2, 2}, 1.f).OnComplete([&] { ++completions; });
  run.Step(5);
  // Three ways to kill at 0.5 s: plain Kill leaves the object where it is, Kill(true) jumps to the
  // end and runs the callback, and the static Kill stops every tween of the object and returns how
  // many there were. Only tb adds to completions.
  ta.Kill();
  tb.Kill(true);
  EXPECT_EQ(Tween::Kill(c), 2);
  EXPECT_FLOAT_EQ(b->transform().localPosition.x, 1) << "completed at once";
  EXPECT_EQ(completions, 1);
  // Another second, in which a killed tween that still ran would have reached 1.
  run.Step(10);
  EXPECT_NEAR(a->transform().localPosition.x, 0.5f, 1e-5f);
  EXPECT_NEAR(c->transform().localPosition.x, 0.5f, 1e-5f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(ta.active());
  ta.Kill(true);  // a dead handle does nothing
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FadeWithoutAlphaTargetIsDroppedWithAWarning) {
  testing_support::LogCapture logs;
  auto* o = GameObject::Create("plain");
  bool done = false;
  // The object has no component whose alpha could be set. The tween is dropped without its
  // completion callback, and the warning names the object.
  Tween t = Tween::Fade(o, 0, 0.5f).OnComplete([&] { done = true; });
  run.Step(10);
  EXPECT_FALSE(done);
  EXPECT_FALSE(t.active());
  EXPECT_TRUE(logs.Contains("TWEEN: fade on \"plain\", which has no alpha target")) << logs.All();
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  auto* o = GameObject::Create("o");
  // Filled in by the callback below, which captures it by reference.
  Tween second;
  Tween::LocalMove(o, {1, 0, 0}, 0.2f).OnComplete([&] { second = Tween::LocalMove(o, {0, 0, 0}, 0.2f); });
  Tween doomed = Tween::Scale(o, {5, 5}, 1.f);
  // Falls due at 0.2 s, the moment the first move completes, so one tween is started and another
  // killed from callbacks at the same time.
  Tween::Call([&] { doomed.Kill(); }).SetDelay(0.2f);
  run.Step(2);
  EXPECT_TRUE(second.active());
  run.Step(3);  // the new tween began the frame after it was made
  EXPECT_NEAR(o->transform().localPosition.x, 0, 1e-5f);
  EXPECT_FALSE(doomed.active());
  EXPECT_LT(o->transform().localScale.x, 5);
}

}  // namespace

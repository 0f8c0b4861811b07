// The timer utility, routines and InvokeRepeating, on a frame time of 1/8 s so that game times add up
// exactly.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/platform/HeadlessRunner.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace enginetest;

namespace {

constexpr float kTick = 0.125f;

class TimeTest : public ::testing::Test {
 protected:
  TimeTest() : run(1, kTick) { run.engine().scenes.CreateEmptyScene("Test"); }
  TimerUtility& timers() { return run.engine().timers; }
  // A Probe on a new object, as the owner of timers and routines.
  Probe* Owner(const char* name = "owner") { return GameObject::Create(name)->AddComponent<Probe>(); }
  HeadlessRunner run;
  std::vector<std::string> log;
  std::function<void()> Note(std::string s) {
    return [this, s] { log.push_back(s + "@" + std::to_string(Time().time)); };
  }
};

TEST_F(TimeTest, OnceRunsAtItsTimeAndNamedCallsStopTogether) {
  // Two calls share the name "a", so the single Stop below must remove both.
  timers().Once(nullptr, 0.5f, Note("a1"), "a");
  timers().Once(nullptr, 0.25f, Note("a2"), "a");
  timers().Once(nullptr, 0.25f, Note("b"), "b");
  timers().Once(nullptr, 0.375f, Note("plain"));
  timers().Stop("");  // an empty name is no name: unnamed calls stay
  // One frame brings the time to 0.125, before any call is due, so the named ones are stopped
  // while still waiting.
  run.Step(1);
  EXPECT_TRUE(timers().Has("a"));
  timers().Stop("a");
  EXPECT_FALSE(timers().Has("a"));
  run.Step(8);
  EXPECT_EQ(log, (std::vector<std::string>{"b@0.250000", "plain@0.375000"}));
  EXPECT_EQ(timers().size(), 0u);
}

TEST_F(TimeTest, RepeatEveryPeriodUntilStopped) {
  int calls = 0;
  timers().Repeat(
      nullptr, 0.25f,
      [&] {
        // Stops the timer from inside its own call, so the timers must cope with an entry that is
        // removed while it runs. The third call falls at 0.75 s. Without the stop, the 22 frames
        // of this test would give 11 calls.
        if (++calls == 3) timers().Stop("tick");
      },
      "tick");
  run.Step(2);
  EXPECT_EQ(calls, 1);
  run.Step(20);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(timers().Has("tick"));
}

TEST_F(TimeTest, CallsWhoseOwnerIsGoneAreDropped) {
  // Each owner gets an object of its own, so that ending one leaves the others untouched.
  Probe* destroyed = Owner("destroyed");
  Probe* removed = Owner("removed");
  Probe* inactive = Owner("inactive");
  timers().Once(destroyed, 0.25f, Note("destroyed"));
  timers().Repeat(destroyed, 0.25f, Note("repeat"), "r");
  timers().Once(removed, 0.25f, Note("removed"));
  timers().Once(inactive, 0.25f, Note("inactive"));
  GameObject::Destroy(destroyed->gameObject());  // pending until the end of the frame: already gone
  GameObject::Destroy(removed);                  // the component alone
  inactive->gameObject()->SetActive(false);      // inactive is not gone
  run.Step(4);
  EXPECT_EQ(log, std::vector<std::string>{"inactive@0.250000"});
  EXPECT_FALSE(timers().Has("r"));
}

// ---- routines -----------------------------------------------------------------------------------

struct Alive {
  // Counts the guards that are alive. As a local of a routine it shows whether the routine's frame
  // was destroyed.
  int* count;
  explicit Alive(int* c) : count(c) { ++*count; }
  ~Alive() { --*count; }
};

// The parameters are copied into the coroutine's frame, but what the pointers lead to is not, so
// it must outlive the routine.
Routine WaitingSteps(std::vector<std::string>* out, bool* go, int* frames) {
  out->push_back("begin@" + std::to_string(Time().frameCount));
  co_await NextFrame{};
  out->push_back("frame@" + std::to_string(Time().frameCount));
  co_await WaitSeconds{0.5f};
  out->push_back("seconds@" + std::to_string(Time().time));
  // The condition captures the pointer, not the value, so it sees the change the test makes later.
  co_await WaitUntil{[go] { return *go; }};
  out->push_back("until@" + std::to_string(Time().frameCount));
}

Routine Forever(int* alive, int* ticks) {
  // The loop below never ends, so this guard is destroyed only when the suspended frame itself is.
  Alive guard(alive);
  while (true) {
    ++*ticks;
    co_await NextFrame{};
  }
}

// Starts its routine from Update, the way game scripts do.
class Starter : public Component {
 public:
  std::function<Routine()> make;
  void Update() override {
    // The exchange empties make, so the routine starts once. The function taken out dies at the
    // end of this statement, so make has to call a coroutine that keeps its state in parameters. A
    // lambda that is itself a coroutine would lose its captures here.
    if (make) StartRoutine(this, std::exchange(make, nullptr)());
  }
};

TEST_F(TimeTest, RoutineWaitsForTheNextFrameSecondsAndACondition) {
  bool go = false;
  int frames = 0;
  auto* s = GameObject::Create("s")->AddComponent<Starter>();
  s->make = [&] { return WaitingSteps(&log, &go, &frames); };
  run.Step(1);  // frame 1: started in Update, runs up to its first wait
  EXPECT_EQ(log, std::vector<std::string>{"begin@1"});
  run.Step(1);
  EXPECT_EQ(log.back(), "frame@2") << "a frame wait ends in the next frame, not later in the same one";
  run.Step(3);  // 0.625 s: the half second since 0.25 is over at 0.75
  EXPECT_EQ(log.size(), 2u);
  run.Step(1);
  EXPECT_EQ(log.back(), "seconds@0.750000");
  run.Step(3);
  EXPECT_EQ(log.size(), 3u);
  go = true;
  // Nine frames have passed by now, 1 + 1 + 3 + 1 + 3, so the condition is first seen true in
  // frame 10.
  run.Step(1);
  EXPECT_EQ(log.back(), "until@10");
  EXPECT_EQ(run.engine().routines.size(), 0u);
}

TEST_F(TimeTest, RoutineStopsWithItsOwnerAndItsFrameIsFreed) {
  struct Case {
    const char* name;
    std::function<void(Probe*, RoutineId)> stop;
  };
  // Deactivating the object ends a routine for good, unlike a timer call, which still runs for an
  // inactive owner.
  const Case cases[] = {
      {"object destroyed", [](Probe* p, RoutineId) { GameObject::Destroy(p->gameObject()); }},
      {"component destroyed", [](Probe* p, RoutineId) { GameObject::Destroy(p); }},
      {"object deactivated", [](Probe* p, RoutineId) { p->gameObject()->SetActive(false); }},
      {"stopped by id", [](Probe*, RoutineId id) { StopRoutine(id); }},
  };
  for (const Case& c : cases) {
    int alive = 0, ticks = 0;
    Probe* owner = Owner();
    RoutineId id = StartRoutine(owner, Forever(&alive, &ticks));
    run.Step(2);
    // Three ticks from two frames: one as the routine starts, then one in each frame.
    EXPECT_EQ(ticks, 3) << c.name;
    c.stop(owner, id);
    run.Step(2);
    EXPECT_EQ(ticks, 3) << c.name;
    EXPECT_EQ(alive, 0) << c.name << ": the routine's locals were destroyed";
  }
}

// ---- InvokeRepeating ----------------------------------------------------------------------------

TEST_F(TimeTest, InvokeRepeatingByOperationName) {
  testing_support::LogCapture logs;
  Probe* p = Owner();
  // Calls are due at 0.25, 0.75 and 1.25 s, which gives one after 2 frames and three after 10.
  p->InvokeRepeating("Tick", 0.25f, 0.5f);
  run.Step(2);
  EXPECT_EQ(p->calls.size(), 1u) << "first call after the delay";
  run.Step(8);  // 1.25 s
  EXPECT_EQ(p->calls.size(), 3u);
  p->CancelInvoke("Tick");
  run.Step(8);
  EXPECT_EQ(p->calls.size(), 3u);

  Probe* q = Owner("q");
  // One call at once, then one every second frame, so four frames bring the total to three.
  q->InvokeRepeating("Tick", 0, 0.25f);
  EXPECT_EQ(q->calls.size(), 1u) << "no delay: at once";
  run.Step(4);
  EXPECT_EQ(q->calls.size(), 3u);
  GameObject::Destroy(q->gameObject());
  run.Step(4);
  // The owner p still lives, so an empty list also shows that CancelInvoke removed its entry.
  EXPECT_EQ(run.engine().timers.size(), 0u) << "its calls went with it";

  EXPECT_EQ(logs.Count(log::Level::Error), 0) << logs.All();
}

}  // namespace

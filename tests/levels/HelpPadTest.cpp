// The motion and multi-touch help pad on real levels: it shows only with the help switched on and on
// levels that need motion or a second finger, and what its buttons play reaches the level's script
// as the phone's own input would.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/AutoplaySolution.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/platform/HeadlessRunner.h"
#include "settings/MotionHelpSwitch.h"
#include "ui/MotionHelpPad.h"

using namespace game;
using namespace game::autoplay;

namespace {

MotionHelpPad* Pad() { return engine::FindObjectOfType<MotionHelpPad>(); }
bool PadShown() {
  MotionHelpPad* p = Pad();
  return p && p->pad.get() && p->pad->activeInHierarchy();
}

void Open(engine::HeadlessRunner& run, int level, bool help) {
  MotionHelpSwitch::SetEnabled(help);
  std::string why;
  ASSERT_TRUE(OpenLevel(run, level, why)) << why;
  run.Step(2);
}

TEST(HelpPad, ShowsOnlyWithTheHelpOnAndOnLevelsThatNeedIt) {
  struct Case {
    int level;
    bool help, shown;
  } cases[] = {{20, false, false}, {20, true, true}, {30, true, true}, {1, true, false}};
  for (const Case& c : cases) {
    engine::HeadlessRunner run;
    Open(run, c.level, c.help);
    EXPECT_EQ(PadShown(), c.shown) << "level " << c.level << (c.help ? " with" : " without") << " the help";
  }
}

TEST(HelpPad, ThePhoneTurnedOverFromThePadMakesItRainOnTheLevel) {
  engine::HeadlessRunner run;
  Open(run, 20, true);
  Pad()->TurnOver();
  run.StepSeconds(1.8f);
  EXPECT_EQ(engine::Input().acceleration.y, 1.f);
  Pad()->TurnOver();  // and back upright
  run.StepSeconds(0.2f);
  EXPECT_EQ(engine::Input().acceleration.y, -1.f);
  // The rest of the level's own solution: the tap where the rain falls.
  std::vector<engine::ContentError> errors;
  auto solution = LoadSolution(20, errors);
  ASSERT_TRUE(solution);
  Play tap = solution->solution;
  tap.steps = {tap.steps.back()};
  EXPECT_EQ(PlayHeadless(run, tap), "");
}

TEST(HelpPad, TheSecondFingerStaysWhereThePlayerTappedUntilItsButtonIsPressedAgain) {
  engine::HeadlessRunner run;
  Open(run, 30, true);
  Pad()->SecondFinger();
  engine::Input().FingerDown(0, {300, 900});
  run.Step(1);
  engine::Input().FingerUp(0, {300, 900});
  run.Step(2);
  const engine::Touch* pinned = engine::Input().FindTouch(MotionHelpPad::kPinnedFinger);
  ASSERT_NE(pinned, nullptr);
  EXPECT_EQ(pinned->position, (engine::Vec2{300, 900}));
  run.Step(30);
  EXPECT_NE(engine::Input().FindTouch(MotionHelpPad::kPinnedFinger), nullptr);
  Pad()->SecondFinger();
  run.Step(2);
  EXPECT_EQ(engine::Input().FindTouch(MotionHelpPad::kPinnedFinger), nullptr);
}

}  // namespace

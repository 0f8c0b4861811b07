// The number input and the answer handlers on a small level built in code: which report each answer
// gives, and the hatch / uncover conditions of the two counting levels.
#include <gtest/gtest.h>

#include "core/CollisionTrigger.h"
#include "core/LevelEvents.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/ui/Text.h"
#include "levels/answer/CountHatchedEgg.h"
#include "levels/answer/HowManyChicks.h"
#include "levels/answer/LevelHandler_3.h"
#include "levels/answer/LevelHandler_7.h"
#include "levels/answer/LevelHanler_1.h"
#include "levels/answer/NumberAnswerHander.h"
#include "levels/answer/NumberInput.h"
#include "support/LogCapture.h"
#include "support/ReportLog.h"

using namespace engine;
using namespace game;

namespace {

// A level root with a number input (value shown on a child text) and one script.
struct Level {
  // The number input sits on its own child object, and the script goes on another child beside it,
  // so a handler has to look beyond its own object to find the input.
  GameObject* root;
  NumberInput* input;
  Text* text;
  explicit Level(bool withInput = true) {
    root = GameObject::Create("Level1");
    auto* ui = GameObject::Create("NumberInput", &root->transform());
    auto* value = GameObject::Create("Value", &ui->transform());
    text = value->AddComponent<Text>();
    input = withInput ? ui->AddComponent<NumberInput>() : nullptr;
    // With withInput false the two UI objects still exist but carry no NumberInput, and input
    // stays null.
    if (input) input->numberTxt = text;
  }
  template <class T>
  T* Script() {
    auto* holder = GameObject::Create("Script", &root->transform());
    return holder->AddComponent<T>();
  }
  // Walks to n one press at a time from whatever number is there, so a second call continues from
  // the first: Enter(3) then Enter(2) is three PlusOne calls and one MinusOne. It needs a Level
  // built with an input, since it dereferences the pointer unchecked.
  void Enter(int n) {
    while (input->number < n) input->PlusOne();
    while (input->number > n) input->MinusOne();
  }
};

class AnswerScripts : public ::testing::Test {
 protected:
  void SetUp() override { run.engine().scenes.CreateEmptyScene("Test"); }
  HeadlessRunner run;
  // Take returns the reports since the last Take, joined by spaces, and empties the log. C is a
  // completed level and W a wrong answer; the part after @ is the place, with 0 for the origin.
  testing_support::ReportLog reports;
};

struct AnswerCase {
  // Picks the branch in the test below; a name that matches none would leave the callable empty,
  // and calling it would throw.
  const char* script;
  int entered;
  const char* expected;
};

TEST_F(AnswerScripts, PlainAnswersCompleteOnlyOnTheirNumber) {
  const AnswerCase cases[] = {
      {"LevelHanler_1", 1, "C@0"},       {"LevelHanler_1", 0, "W@0"},   {"LevelHanler_1", 2, "W@0"},
      {"LevelHandler_3", 1, "C@0"},      {"LevelHandler_3", -1, "W@0"}, {"NumberAnswerHander", 3, "C@0"},
      {"NumberAnswerHander", -1, "W@0"}, {"LevelHandler_7", 2, "C@0"},  {"LevelHandler_7", 1, "W@0"},
  };
  for (auto& c : cases) {
    Level level;
    std::string s = c.script;
    // The four handlers are used here through their own types, so each branch wraps its Answer in
    // one callable and the steps after it are the same for all.
    std::function<void()> answer;
    if (s == "LevelHanler_1") answer = [h = level.Script<LevelHanler_1>()] { h->Answer(); };
    if (s == "LevelHandler_3") answer = [h = level.Script<LevelHandler_3>()] { h->Answer(); };
    if (s == "NumberAnswerHander") {
      auto* h = level.Script<NumberAnswerHander>();
      EXPECT_EQ(h->answer, -1);  // until the content sets it
      h->answer = 3;
      answer = [h] { h->Answer(); };
    }
    if (s == "LevelHandler_7") answer = [h = level.Script<LevelHandler_7>()] { h->Answer(); };
    level.Enter(c.entered);
    answer();
    EXPECT_EQ(reports.Take(), c.expected) << c.script << " answered " << c.entered;
    // The old level has to be gone before the next pass builds its own: an answer reports nothing
    // unless it finds exactly one number input.
    GameObject::Destroy(level.root);
    run.Step(1);
  }
}

TEST_F(AnswerScripts, NumberInputCountsBothWaysAndClampsFromTheNextFrame) {
  Level level;
  level.input->MinusOne();
  EXPECT_EQ(level.input->number, -1);
  EXPECT_EQ(level.text->text, "-1");

  // Setting the field directly skips 999999 presses. PlusOne then takes 999999 to 1000000 and
  // writes that to the text, and the next frame puts only the number back to 999999.
  level.input->number = NumberInput::max;
  level.input->PlusOne();
  EXPECT_EQ(level.text->text, "1000000");
  run.Step(1);
  EXPECT_EQ(level.input->number, 999999);
  EXPECT_EQ(level.text->text, "1000000");  // the clamp leaves the text alone

  auto* h = level.Script<NumberAnswerHander>();
  h->answer = 999999;
  run.Step(1);
  h->Answer();
  h->Answer();
  EXPECT_EQ(reports.Take(), "C@0 C@0");  // each answer its own report
}

TEST_F(AnswerScripts, AnswerWithoutExactlyOneNumberInputReportsNothing) {
  testing_support::LogCapture log;
  Level none(false);
  // No Enter before this one, as there is no input to press.
  none.Script<LevelHanler_1>()->Answer();
  EXPECT_EQ(reports.Take(), "");
  EXPECT_TRUE(log.Contains("number inputs"));

  Level two;
  GameObject::Create("Second", &two.root->transform())->AddComponent<NumberInput>();
  // 1 is the number LevelHanler_1 accepts, so the silence below comes from the second input and
  // not from a wrong answer. The first level is still in the scene but adds no input to the count.
  two.Enter(1);
  two.Script<LevelHanler_1>()->Answer();
  EXPECT_EQ(reports.Take(), "");
}

TEST_F(AnswerScripts, HatchedEggCountsOnlyAfterAnEggIsTapped) {
  Level level;
  auto* h = level.Script<CountHatchedEgg>();
  h->total = 3;
  for (int i = 0; i < 3; ++i) {
    auto* egg = GameObject::Create("egg" + std::to_string(i), &level.root->transform());
    auto* hatched = GameObject::Create("hatched" + std::to_string(i), &level.root->transform());
    hatched->SetActive(false);
    // The two lists are paired by index: tapping eggs[1] shows hatchedEgg[1], so both must be
    // filled in the same order.
    h->eggs.push_back(egg);
    h->hatchedEgg.push_back(hatched);
  }
  level.Enter(3);
  h->Answer();
  EXPECT_EQ(reports.Take(), "W@0");  // the right count, but nothing hatched yet

  auto* stranger = GameObject::Create("stone", &level.root->transform());
  // An object that is not in eggs is neither hidden nor counted as a tap.
  h->TapTheEgg(stranger);
  EXPECT_FALSE(h->hasHatchedEgg);
  EXPECT_TRUE(stranger->activeSelf());

  GameObject* egg1 = h->eggs[1].get();
  h->TapTheEgg(egg1);
  EXPECT_FALSE(egg1->activeSelf());
  EXPECT_TRUE(h->hatchedEgg[1]->activeSelf());
  EXPECT_FALSE(h->hatchedEgg[0]->activeSelf());
  h->Answer();
  h->TapTheEgg(h->eggs[2].get());  // a second egg changes nothing for the answer
  h->Answer();
  // Hatching stays remembered, but the number is still compared with total on each answer, so 2
  // against 3 is wrong.
  level.Enter(2);
  h->Answer();
  EXPECT_EQ(reports.Take(), "C@0 C@0 W@0");
}

TEST_F(AnswerScripts, HiddenChickCountsOnlyOnceTheChickenHasLeftIt) {
  Level level;
  auto* h = level.Script<HowManyChicks>();
  EXPECT_EQ(h->answer, 5);
  auto* chick = GameObject::Create("hidden_chick", &level.root->transform());
  auto* chicken = GameObject::Create("chicken", &level.root->transform());
  auto* other = GameObject::Create("chick", &level.root->transform());
  run.Step(1);  // the script starts and listens

  level.Enter(5);
  h->Answer();
  // The handler expects the hidden chick first and the chicken second; neither this swapped pair
  // nor the chick leaving another object may count.
  CollisionTrigger::OnExit.Raise(chicken, chick);  // the pair the wrong way round
  CollisionTrigger::OnExit.Raise(chick, other);
  h->Answer();
  CollisionTrigger::OnExit.Raise(chick, chicken);
  h->Answer();
  level.Enter(4);
  h->Answer();
  // In order: 5 before any contact, 5 after the two contacts that do not count, 5 after the right
  // one, then 4.
  EXPECT_EQ(reports.Take(), "W@0 W@0 C@0 W@0");

  // Disabled with its content, it stops listening.
  size_t listeners = CollisionTrigger::OnExit.size();
  GameObject::Destroy(level.root);
  run.Step(1);
  // OnExit is shared by the whole program, so the check compares with the count taken just before
  // instead of expecting zero.
  EXPECT_EQ(CollisionTrigger::OnExit.size(), listeners - 1);
}

}  // namespace

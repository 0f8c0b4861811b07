// The tic-tac-toe level on a board built in code: which answer each move gets, when its steps come,
// and what the player's touches do while the computer answers.
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/HeadlessRunner.h"
#include "levels/tictactoe/TicToeGame.h"
#include "support/ReportLog.h"

using namespace engine;
using namespace game;

namespace {

class TicToe : public ::testing::Test {
 protected:
  void SetUp() override {
    run.engine().scenes.CreateEmptyScene("Test");
    auto* root = GameObject::Create("Level25");
    game = GameObject::Create("Script", &root->transform())->AddComponent<TicToeGame>();
    auto make = [&](const std::string& name, bool active) {
      auto* o = GameObject::Create(name, &root->transform());
      o->SetActive(active);
      objects[name] = o;
      return o;
    };
    TicToeGame::Obj* cases[] = {&game->case1, &game->case2, &game->case3, &game->case4};
    TicToeGame::Obj* crosses[] = {&game->x1, &game->x2, &game->x3, &game->x4};
    TicToeGame::Obj* circles[] = {&game->c1, &game->c2, &game->c3, &game->c4};
    for (int i = 0; i < 4; ++i) {
      std::string n = std::to_string(i + 1);
      *cases[i] = make("case" + n, true);
      *crosses[i] = make("x" + n, false);
      *circles[i] = make("c" + n, false);
    }
    game->lineWin1 = make("lineWin1", false);
    game->lineWin2 = make("lineWin2", false);
    game->lineWin3 = make("lineWin3", false);
    make("frame", true);
    run.Step(1);
  }
  // All fingers go down, then all lift: one move.
  void Move(std::vector<std::string> cells) {
    for (auto& c : cells) game->HandlePlayerChoose(objects[c]);
    for (auto& c : cells) game->HandleTouchUp(objects[c]);
  }
  // The names of the marks and lines shown now, in name order.
  std::string Shown() {
    std::string s;
    for (auto& [name, o] : objects)
      if (name.rfind("case", 0) != 0 && name != "frame" && o->activeSelf()) s += (s.empty() ? "" : " ") + name;
    return s;
  }
  HeadlessRunner run;
  testing_support::ReportLog reports;
  TicToeGame* game = nullptr;
  std::map<std::string, GameObject*> objects;
};

struct MoveCase {
  std::vector<std::string> cells;
  const char* crosses;  // right after the move
  const char* afterOne;
  const char* afterTwo;
  const char* afterThree;
};

TEST_F(TicToe, EachMoveGetsItsAnswerStepByStep) {
  const MoveCase cases[] = {
      {{"case1"}, "x1", "c2 x1", "c2 lineWin1 x1", ""},
      {{"case2"}, "x2", "c4 x2", "c4 lineWin2 x2", ""},
      {{"case3"}, "x3", "c2 x3", "c2 lineWin1 x3", ""},
      {{"case4"}, "x4", "c2 x4", "c2 lineWin1 x4", ""},
      {{"case3", "case4"}, "x3 x4", "c2 x3 x4", "c2 lineWin1 x3 x4", ""},
      {{"case1", "case3"}, "x1 x3", "c2 x1 x3", "c2 lineWin1 x1 x3", ""},
      {{"case1", "case1"}, "x1", "c2 x1", "c2 lineWin1 x1", ""},  // two fingers on one cell
      {{"case2", "case1"}, "x1 x2", "lineWin3 x1 x2", "x1 x2", "x1 x2"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.cells));
    game->ResetGame();
    reports.list.clear();
    Move(c.cells);
    EXPECT_EQ(Shown(), c.crosses);
    // Each step 1 s after the one before; the checks fall between the steps.
    run.StepSeconds(1.5f);
    EXPECT_EQ(Shown(), c.afterOne);
    EXPECT_TRUE(reports.list.empty());
    run.StepSeconds(1);
    EXPECT_EQ(Shown(), c.afterTwo);
    ASSERT_EQ(reports.list.size(), 1u);
    bool won = std::string(c.afterOne).find("lineWin3") != std::string::npos;
    EXPECT_EQ(reports.list[0].completed, won);
    EXPECT_EQ(reports.list[0].at, (won ? Vec3{} : Vec3{0, -0.5f, 0}));
    EXPECT_FALSE(game->isComputerTurn);
    run.StepSeconds(1);
    EXPECT_EQ(Shown(), c.afterThree);
  }
}

TEST_F(TicToe, AMoveIsEvaluatedOnlyWhenTheLastFingerLifts) {
  game->HandlePlayerChoose(objects["case1"]);
  game->HandlePlayerChoose(objects["case2"]);
  game->HandleTouchUp(objects["case1"]);
  run.StepSeconds(3);
  EXPECT_TRUE(reports.list.empty()) << "one finger is still down";
  EXPECT_EQ(Shown(), "x1 x2");
  game->HandleTouchUp(objects["case2"]);
  run.StepSeconds(2.1f);
  ASSERT_EQ(reports.list.size(), 1u);
  EXPECT_TRUE(reports.list[0].completed);
}

TEST_F(TicToe, TouchesDuringTheComputersTurnAreIgnoredAndItsLiftsEvaluateNothing) {
  Move({"case1"});
  run.StepSeconds(0.5f);
  Move({"case2"});  // tapped while the computer answers: no cross, no count
  EXPECT_EQ(Shown(), "x1");
  EXPECT_EQ(game->touchCount, 0);
  run.StepSeconds(2.6f);
  ASSERT_EQ(reports.list.size(), 1u) << "only the first move was answered";
  EXPECT_FALSE(reports.list[0].completed);
  EXPECT_EQ(Shown(), "");
  // A lift whose press was never counted (it began during the computer's turn) changes nothing.
  game->HandleTouchUp(objects["case3"]);
  run.StepSeconds(3);
  EXPECT_EQ(reports.list.size(), 1u);
}

TEST_F(TicToe, ACrossPlacedInTheSecondBeforeTheResetIsClearedWithTheBoardButStillPlays) {
  Move({"case1"});
  run.StepSeconds(2.5f);  // the turn is back, the reset still pending
  game->HandlePlayerChoose(objects["case3"]);
  run.StepSeconds(0.6f);
  EXPECT_EQ(Shown(), "") << "the reset cleared the new cross too";
  game->HandleTouchUp(objects["case3"]);
  run.StepSeconds(2.1f);
  EXPECT_EQ(reports.wrong(), 2) << "its move was still answered";
}

TEST_F(TicToe, AfterAWinTheBoardStaysAndAnotherWinReportsAgain) {
  Move({"case1", "case2"});
  run.StepSeconds(2.1f);
  EXPECT_EQ(Shown(), "x1 x2");
  Move({"case1", "case2"});
  run.StepSeconds(2.1f);
  EXPECT_EQ(reports.completed(), 2);
}

}  // namespace

// Every shipped level against its scripted plays, in the game, through the input layer: the
// solution raises exactly the completion the level gives, at its position, and each wrong action is
// answered as wrong. A level is every LevelPrefabs/level<N> or Solutions/level<N>, also above
// TotalLevel: adding the files adds the level here.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Autoplay.h"
#include "app/SolutionPlayer.h"
#include "engine/content/Resources.h"
#include "engine/platform/Log.h"
#include "support/AutoplayRun.h"

using namespace game::autoplay;

namespace {

class LevelSolutions : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine::log::SetMinLevel(engine::log::Level::Warning);
    std::vector<engine::ContentError> errors;
    solution = LoadSolution(GetParam(), errors);
    ASSERT_TRUE(solution) << (errors.empty() ? "" : errors[0].ToString());
    auto templates = ListLevelTemplates();
    ASSERT_TRUE(std::binary_search(templates.begin(), templates.end(), GetParam())) << "a solution for a level that does not exist";
  }
  void TearDown() override { engine::log::SetMinLevel(engine::log::Level::Info); }
  std::optional<Solution> solution;
};

TEST_P(LevelSolutions, SolutionCompletesTheLevel) {
  engine::HeadlessRunner run;
  std::string why;
  ASSERT_TRUE(OpenLevel(run, GetParam(), why)) << why;
  EXPECT_EQ(PlayHeadless(run, solution->solution), "");
}

TEST_P(LevelSolutions, WrongActionsAreAnsweredAsWrong) {
  for (const Play& wrong : solution->wrong) {
    engine::HeadlessRunner run;
    std::string why;
    ASSERT_TRUE(OpenLevel(run, GetParam(), why)) << why;
    EXPECT_EQ(PlayHeadless(run, wrong), "") << wrong.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSolutions, ::testing::ValuesIn(ListPlayableLevels()),
                         [](const auto& p) { return "level" + std::to_string(p.param); });

}  // namespace

namespace {

// One run of the game through every level, as `mindfold2 --autoplay --headless` plays it: each level
// after the one before (its congratulations panel opened and closed), then the end content.
TEST(Autoplay, PlaysEveryLevelInOneRun) {
  engine::log::SetMinLevel(engine::log::Level::Warning);
  int code = -1;
  std::string printed = testing_support::PrintedByAutoplay(code);
  engine::log::SetMinLevel(engine::log::Level::Info);
  std::string expected;
  for (int level : ListPlayableLevels()) expected += "level " + std::to_string(level) + ": solved\n";
  EXPECT_EQ(printed, expected);
  EXPECT_EQ(code, 0);
}

}  // namespace

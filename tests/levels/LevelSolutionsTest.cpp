// Every shipped level against its scripted plays, in the game, through the input layer: the
// solution raises exactly the completion the level gives, at its position, and each wrong action is
// answered as wrong. A level is every LevelPrefabs/level<N> or Solutions/level<N>, also above
// TotalLevel: adding the files adds the level here. Each play runs twice: as a first start (a fresh
// in-memory store, the language panel opening) and as a returning player on the real SQLite store
// (no first-start panel, every solved level saved at once), since the two take different paths
// through the engine.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Autoplay.h"
#include "app/SolutionPlayer.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/AutoplayRun.h"
#include "support/SingleThreaded.h"
#include "support/TempDir.h"

using namespace game::autoplay;

namespace {

enum class Start { First, Returning };

class LevelSolutions : public ::testing::TestWithParam<std::tuple<int, Start>> {
 protected:
  void SetUp() override {
    engine::log::SetMinLevel(engine::log::Level::Warning);
    std::vector<engine::ContentError> errors;
    solution = LoadSolution(level(), errors);
    ASSERT_TRUE(solution) << (errors.empty() ? "" : errors[0].ToString());
    auto templates = ListLevelTemplates();
    ASSERT_TRUE(std::binary_search(templates.begin(), templates.end(), level()))
        << "a solution for a level that does not exist";
  }
  void TearDown() override { engine::log::SetMinLevel(engine::log::Level::Info); }
  int level() const { return std::get<0>(GetParam()); }
  // The game started on this test's kind of store, at the level.
  std::string Open(engine::HeadlessRunner& run, testing_support::TempDir& dir) {
    if (std::get<1>(GetParam()) == Start::Returning) {
      auto store = OpenReturningPlayerStore(dir.path);
      if (!store) return "the returning player's store did not open";
      run.engine().SetPrefs(std::move(store));
    }
    std::string why;
    OpenLevel(run, level(), why);
    return why;
  }
  std::optional<Solution> solution;
};

TEST_P(LevelSolutions, SolutionCompletesTheLevel) {
  engine::HeadlessRunner run;
  testing_support::TempDir dir;
  ASSERT_EQ(Open(run, dir), "");
  EXPECT_EQ(PlayHeadless(run, solution->solution), "");
}

TEST_P(LevelSolutions, WrongActionsAreAnsweredAsWrong) {
  for (const Play& wrong : solution->wrong) {
    engine::HeadlessRunner run;
    testing_support::TempDir dir;
    ASSERT_EQ(Open(run, dir), "");
    EXPECT_EQ(PlayHeadless(run, wrong), "") << wrong.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSolutions,
                         ::testing::Combine(::testing::ValuesIn(ListPlayableLevels()),
                                            ::testing::Values(Start::First, Start::Returning)),
                         [](const auto& p) {
                           return "level" + std::to_string(std::get<0>(p.param)) +
                                  (std::get<1>(p.param) == Start::First ? "_firstStart" : "_returningPlayer");
                         });

// On a slow machine (here ten frames a second, so a press, the start of its drag and its lift share
// frames) every solution still solves its level: the basketball's throws too, since a swipe is
// timed by its own press and lift, not by the frames they fall in.
class SlowFrames : public ::testing::TestWithParam<int> {};

TEST_P(SlowFrames, SolutionCompletesTheLevel) {
  engine::log::SetMinLevel(engine::log::Level::Warning);
  std::vector<engine::ContentError> errors;
  auto solution = LoadSolution(GetParam(), errors);
  ASSERT_TRUE(solution);
  engine::HeadlessRunner run(1, 0.1f);
  std::string why;
  ASSERT_TRUE(OpenLevel(run, GetParam(), why)) << why;
  EXPECT_EQ(PlayHeadless(run, solution->solution), "");
  engine::log::SetMinLevel(engine::log::Level::Info);
}

INSTANTIATE_TEST_SUITE_P(TenFramesASecond, SlowFrames, ::testing::ValuesIn(ListPlayableLevels()),
                         [](const auto& p) { return "level" + std::to_string(p.param); });

}  // namespace

namespace {

// One run of the game through every level, as `mindfold2 --autoplay --headless` plays it: each level
// after the one before (its congratulations panel opened and closed), then the end content.
class Autoplay : public ::testing::TestWithParam<Start> {};

TEST_P(Autoplay, PlaysEveryLevelInOneRun) {
  engine::log::SetMinLevel(engine::log::Level::Warning);
  testing_support::TempDir dir;
  std::unique_ptr<engine::PreferenceStore> store;
  if (GetParam() == Start::Returning) {
    store = OpenReturningPlayerStore(dir.path);
    ASSERT_TRUE(store);
  }
  int code = -1;
  std::string printed = testing_support::PrintedByAutoplay(code, std::move(store));
  engine::log::SetMinLevel(engine::log::Level::Info);
  std::string expected;
  for (int level : ListPlayableLevels()) expected += "level " + std::to_string(level) + ": solved\n";
  EXPECT_EQ(printed, expected);
  EXPECT_EQ(code, 0);
  if (GetParam() == Start::Returning) {
    // The levels solved in order are the player's progress on the disk.
    std::string error;
    auto reopened = engine::SqlitePreferenceStore::Open(dir.path / engine::kPreferenceFileName, error);
    ASSERT_TRUE(reopened) << error;
    std::string last = "<LastCompletedLevel>" + std::to_string(HighestLevelInOrder(ListPlayableLevels())) +
                       "</LastCompletedLevel>";
    EXPECT_NE(reopened->Get("playerdata").value_or("").find(last), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, Autoplay, ::testing::Values(Start::First, Start::Returning),
                         [](const auto& p) { return p.param == Start::First ? "firstStart" : "returningPlayer"; });

// The same run with the single-threaded forms a browser build has (the start's background scene
// load, the ads network and HTTP stepped from the frame loop).
TEST(AutoplayWithoutThreads, PlaysEveryLevelInOneRun) {
  testing_support::SingleThreaded noThreads;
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

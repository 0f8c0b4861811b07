// Which levels are played and what TotalLevel must be: the tests and --autoplay play every level file
// present, also above TotalLevel and past a gap in the numbers, and the content check holds TotalLevel
// to the levels that exist in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "app/Autoplay.h"
#include "app/ContentCheck.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "support/AutoplayRun.h"
#include "support/ScratchContent.h"
#include "support/TempDir.h"

using namespace game;
using namespace game::autoplay;
namespace fs = std::filesystem;

namespace {

// Each case writes a tiny content tree and runs the check on it; a wrong TotalLevel must give one
// error that names the scene file and the JSON path of the field.
TEST(LevelList, TotalLevelMustBeTheHighestLevelOfAnUnbrokenRun) {
  struct Case {
    std::vector<int> files;
    int total;
    const char* problem;  // part of the message, or "" for none
  };
  // The run is counted from level 1: files 1, 2 and 4 give 2, since 3 is missing, and files 2 and
  // 3 give no run, so even a total of 0 is an error.
  const Case cases[] = {
      {{1, 2, 3}, 3, ""},
      {{1, 2, 4}, 2, ""},  // a level being built above a gap
      {{1, 2, 3}, 2, "TotalLevel is 2, but levels 1 to 3 all exist: set it to 3"},
      {{1, 2, 3}, 4, "TotalLevel is 4, but LevelPrefabs/level4 does not exist: set it to 3"},
      {{2, 3}, 0, "LevelPrefabs/level1 does not exist"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so that files 2 and 3 really stand without the level 1 an earlier
    // case wrote.
    testing_support::ScratchContent content;
    content.Write("Scenes/MainMenuScene", R"({"objects": [{"name": "GameMaster", "children": [{"name": "Levels",
        "components": [{"type": "LevelManager", "TotalLevel": )" +
                                              std::to_string(c.total) + "}]}]}]}");
    for (int n : c.files)
      content.Write("LevelPrefabs/level" + std::to_string(n), R"({"objects": [{"name": "l"}]})");
    std::vector<engine::ContentError> errors;
    CheckTotalLevel(errors);
    std::string label =
        "TotalLevel " + std::to_string(c.total) + " with " + std::to_string(c.files.size()) + " files";
    if (std::string(c.problem).empty()) {
      // errors[0] is read just when the expectation fails, that is when there is an error to
      // print.
      EXPECT_TRUE(errors.empty()) << label << ": " << errors[0].ToString();
      continue;
    }
    ASSERT_EQ(errors.size(), 1u) << label;
    EXPECT_EQ(errors[0].file, "Scenes/MainMenuScene") << label;
    EXPECT_EQ(errors[0].jsonPath, "/objects/0/children/0/components/0/TotalLevel") << label;
    EXPECT_NE(errors[0].message.find(c.problem), std::string::npos) << label << ": " << errors[0].message;
  }
}

// The game's content with only level 1 shipped (TotalLevel 1) and a copy of it as level 9, the way a
// family's level stands before the ones below it exist.
class LevelAboveTotal : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetMinLevel(engine::log::Level::Warning);
    const fs::path from = engine::Resources::contentRoot();
    fs::copy(from, dir_.path, fs::copy_options::recursive);
    // The pattern takes letters followed by 2 to 9 or by two or more digits: level2 and level10
    // go, level1 and names without a number stay.
    for (const char* folder : {"LevelPrefabs", "HintPrefabs", "CongratsPrefabs", "Solutions"})
      for (auto& e : fs::directory_iterator(dir_.path / folder))
        if (std::regex_match(e.path().stem().string(), std::regex("[a-zA-Z]+([2-9]|\\d\\d+)")))
          fs::remove(e.path());
    for (auto [folder, stem] : {std::pair{"LevelPrefabs", "level"},
                                {"HintPrefabs", "hint"},
                                {"CongratsPrefabs", "congrats"},
                                {"Solutions", "level"}})
      fs::copy_file(dir_.path / folder / (std::string(stem) + "1.json"),
                    dir_.path / folder / (std::string(stem) + "9.json"));
    const fs::path scene = dir_.path / "Scenes/MainMenuScene.json";
    // The text is read whole before the file is opened for writing, which empties it; the
    // temporary stream is closed at the end of its statement, before the game can read the scene.
    std::string text = ReadFile(scene);
    text = std::regex_replace(text, std::regex("\"TotalLevel\": *\\d+"), "\"TotalLevel\": 1");
    std::ofstream(scene) << text;
    // Must be taken before the switch, as TearDown restores it for the tests that follow in this
    // process.
    previous_ = engine::Resources::contentRoot();
    engine::Resources::SetContentRoot(dir_.path);
  }
  void TearDown() override {
    engine::Resources::SetContentRoot(previous_);
    engine::log::SetMinLevel(engine::log::Level::Info);
  }
  static std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  testing_support::TempDir dir_;
  fs::path previous_;
};

TEST_F(LevelAboveTotal, IsOpenedAndPlayedByTheTestsAndByAutoplay) {
  // 9 is listed though TotalLevel is 1 and 2 to 8 are missing, while the check below still accepts
  // 1 as the end of the unbroken run.
  EXPECT_EQ(ListPlayableLevels(), (std::vector<int>{1, 9}));
  std::vector<engine::ContentError> errors;
  CheckTotalLevel(errors);
  EXPECT_TRUE(errors.empty()) << errors[0].ToString();

  {
    // The block ends this engine before the autoplay run below begins.
    engine::HeadlessRunner run;
    std::string why;
    ASSERT_TRUE(OpenLevel(run, 9, why)) << why;
    ASSERT_NE(PlacedLevel(), nullptr);
    EXPECT_EQ(PlacedLevel()->name, "Level9");
    auto solution = LoadSolution(9, errors);
    ASSERT_TRUE(solution);
    EXPECT_EQ(PlayHeadless(run, solution->solution), "");
  }

  // Starts at -1 so that a code left unset cannot pass for success.
  int code = -1;
  EXPECT_EQ(testing_support::PrintedByAutoplay(code), "level 1: solved\nlevel 9: solved\n");
  EXPECT_EQ(code, 0);
}

}  // namespace

// The content check over a content folder with broken files: it never throws, and a file with a
// great many problems lists a few and counts the rest.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ContentCheck.h"
#include "support/ScratchContent.h"

namespace fs = std::filesystem;

namespace {

// Each test fills a scratch folder that stands as the content root, runs the whole check over it
// and then counts the problems by file. The count matches the file name exactly, so problems in
// other files do not disturb an expectation. Files and links must be in place before the check
// runs, and the scratch object must live until it is done. The last part skips the folder and
// hands a made-up list straight to the capping function.
size_t ProblemsOf(const std::vector<engine::ContentError>& errors, const std::string& file) {
  return static_cast<size_t>(
      std::count_if(errors.begin(), errors.end(), [&](const engine::ContentError& e) { return e.file == file; }));
}

TEST(ContentCheckTest, LinksThatLoopOrLeadNowhereAreProblemsNotCrashes) {
  testing_support::ScratchContent content;
  content.Write("Prefabs/Good", R"({ "objects": [ { "name": "A" } ] })");
  fs::path root = engine::Resources::contentRoot();
  fs::create_directories(root / "Phrases");
  fs::create_directories(root / "Solutions");
  // A relative link target is resolved from the link's own folder, so this file points at itself,
  // as do the two level1 and Menu links below.
  fs::create_symlink("Loop.json", root / "Prefabs" / "Loop.json");
  fs::create_symlink("nowhere.json", root / "Prefabs" / "Gone.json");
  fs::create_symlink("level1.json", root / "Solutions" / "level1.json");
  fs::create_symlink("Menu.json", root / "Phrases" / "Menu.json");
  // Leads back into Prefabs, so a walk that followed it would find Again/Again/... without end.
  fs::create_directory_symlink(".", root / "Prefabs" / "Again");

  std::vector<engine::ContentError> errors;
  int files = 0;
  ASSERT_NO_THROW(files = game::CheckAllContent(errors));
  EXPECT_GE(files, 3);
  EXPECT_EQ(ProblemsOf(errors, "Prefabs/Loop"), 1u);
  EXPECT_EQ(ProblemsOf(errors, "Prefabs/Gone"), 1u);
  EXPECT_EQ(ProblemsOf(errors, "Prefabs/Good"), 0u);
  EXPECT_NO_THROW(game::ListTemplates());
}

TEST(ContentCheckTest, AFileWithAMillionProblemsListsAFewAndCountsTheRest) {
  testing_support::ScratchContent content;
  std::string huge = R"({ "objects": [)";
  // Each entry is a bare number where an object belongs, which makes one problem per entry.
  for (int i = 0; i < 1000000; ++i) huge += i ? ",1" : "1";
  huge += "] }";
  content.Write("Prefabs/Huge", huge);
  content.Write("Prefabs/Small", R"({ "objects": [ 1, 2 ] })");

  std::vector<engine::ContentError> errors;
  game::CheckAllContent(errors);
  ASSERT_EQ(ProblemsOf(errors, "Prefabs/Huge"), engine::kMaxProblemsPerFile + 1);
  // Searched from the back, because problems of Prefabs/Small may follow those of Huge.
  auto last = std::find_if(errors.rbegin(), errors.rend(), [](const auto& e) { return e.file == "Prefabs/Huge"; });
  // Twenty problems are listed, so 1000000 - 20 remain for the closing line.
  EXPECT_EQ(last->message, "999980 more problems not listed");
  EXPECT_EQ(ProblemsOf(errors, "Prefabs/Small"), 2u);

  // The same cap for problems gathered from elsewhere, in their order.
  std::vector<engine::ContentError> many;
  // Multiples of 5 go to B, which gives B six problems (0 to 25) and A the other 24. A is cut to
  // 20 plus a closing line and B stays whole: 21 + 6 = 27.
  for (int i = 0; i < 30; ++i) many.push_back({i % 5 == 0 ? "B" : "A", "", std::to_string(i)});
  engine::CapProblemsPerFile(many);
  EXPECT_EQ(ProblemsOf(many, "A"), engine::kMaxProblemsPerFile + 1);
  EXPECT_EQ(ProblemsOf(many, "B"), 6u);
  ASSERT_EQ(many.size(), 27u);
  EXPECT_EQ(many.front().message, "0");
  EXPECT_EQ(many[24].message, "24");  // A's twentieth, then the count of A's other four
  // The count stands directly after A's last listed problem, ahead of B's 25, and not at the end
  // of the list.
  EXPECT_EQ(many[25].message, "4 more problems not listed");
  EXPECT_EQ(many[26].message, "25");
}

}  // namespace

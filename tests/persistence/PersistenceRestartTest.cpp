// Progress, hints and settings survive a restart of the engine on the real SQLite store.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/CoreFixture.h"
#include "core/GameMaster.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TempDir.h"

using namespace game;

namespace {

// One run of the game: open the store, the main menu, act, quit.
template <class F>
void RunGame(const std::filesystem::path& dir, F&& act) {
  engine::HeadlessRunner run;
  run.engine().SetPrefs(engine::OpenPreferenceStore(dir));
  ASSERT_NE(dynamic_cast<engine::SqlitePreferenceStore*>(&run.engine().prefs()), nullptr);
  run.LoadScene("MainMenuScene");
  run.Step(1);
  ASSERT_TRUE(GameMaster::Instance);
  act(*GameMaster::Instance, run);
  run.engine().Shutdown();
}

TEST(PersistenceRestartTest, ProgressHintsAndSettingsSurviveOnTheSqliteStore) {
  coretest::LogCapture logs;
  testing_support::TempDir dir;
  RunGame(dir.path, [](GameMaster& gm, engine::HeadlessRunner&) {
    EXPECT_EQ(gm.playerData.PlayGameCount, 1);
    gm.playerData.LastCompletedLevel = 2;
    gm.playerData.TotalHint = 5;
    gm.gameSetting.enableMusic = false;
    gm.gameSetting.currentLanguage = DeviceLanguage::French;
  });
  RunGame(dir.path, [](GameMaster& gm, engine::HeadlessRunner& run) {
    EXPECT_EQ(gm.playerData.PlayGameCount, 2);
    EXPECT_EQ(gm.playerData.LastCompletedLevel, 2);
    EXPECT_EQ(gm.playerData.TotalHint, 5);
    EXPECT_FALSE(gm.gameSetting.enableMusic);
    EXPECT_EQ(gm.gameSetting.currentLanguage, DeviceLanguage::French);
    EXPECT_TRUE(run.engine().prefs().Has("game_information"));
    // A pause is a save point on its own: a run that dies after it keeps its progress.
    gm.playerData.LastCompletedLevel = 3;
    run.engine().Pause(true);
    EXPECT_NE(run.engine().prefs().Get("playerdata")->find("<LastCompletedLevel>3</LastCompletedLevel>"),
              std::string::npos);
  });
  EXPECT_EQ(logs.CountContaining("SAVE:", engine::log::Level::Error), 0);
}

}  // namespace

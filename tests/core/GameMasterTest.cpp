// The game master: start-up runs, the progress rule, the tap-hint guide count, test switches and the
// save points.
#include <gtest/gtest.h>

#include <functional>

#include "CoreFixture.h"
#include "core/GameMaster.h"
#include "core/LevelEvents.h"
#include "core/LevelManager.h"
#include "monetization/HintManager.h"
#include "persistence/SaverLoader.h"

using namespace game;
using engine::GameObject;

namespace {

// Runs the game master together with a level manager on one object and checks its counters, its
// rules and the moments at which it saves. The tests raise level events or call the engine's
// pause, disable and shutdown directly, then compare the live data with what can be read back from
// the store and with the captured log. Create has to come first, since it makes the instance that
// listens to the events. Restart plays a quit followed by a new launch over the same stored
// values.
class GameMasterTest : public coretest::CoreTest {
 protected:
  // A game master with its level manager, as the main menu holds them, created and started.
  GameMaster* Create(const std::function<void(GameMaster&)>& configure = {}) {
    auto* obj = GameObject::Create("GameMaster");
    // Kept inactive until TotalLevel and the test's switches are set, so the start-up code sees
    // them.
    obj->SetActive(false);
    auto* gm = obj->AddComponent<GameMaster>();
    obj->AddComponent<LevelManager>()->TotalLevel = 3;
    if (configure) configure(*gm);
    obj->SetActive(true);
    // One frame lets the start-up finish before the test looks at the result.
    run->Step(1);
    return gm;
  }
  void Restart() {
    // Shuts the old engine down first, which saves as a quit does. Pointers from the earlier
    // Create are dead afterwards, so tests assign gm anew.
    StartEngine();
    // Cleared after the shutdown, so later counts cover the new run alone and not the messages of
    // the quit.
    logs.lines.clear();
  }
  PlayerData StoredPlayer() { return SaverLoader::LoadPlayerData(); }
};

TEST_F(GameMasterTest, FirstAndSecondRun) {
  GameMaster* gm = Create();
  EXPECT_EQ(GameMaster::Instance.get(), gm);
  EXPECT_EQ(gm->playerData.PlayGameCount, 1);
  EXPECT_EQ(logs.Count("First play game"), 1);
  EXPECT_TRUE(logs.Has("PlayerData => last completed level = 0  && total hint = 2"));
  // The first start saves the settings at once; the player record waits for a save point.
  EXPECT_EQ(store().count("setting"), 1u);
  EXPECT_EQ(store().count("playerdata"), 0u);
  EXPECT_TRUE(run->platform().screenNeverSleeps);

  Restart();  // the quit saved the player record
  gm = Create();
  // The count went from 1 to 2 although no record existed before the restart, so it was the
  // shutdown that stored it.
  EXPECT_EQ(gm->playerData.PlayGameCount, 2);
  EXPECT_EQ(logs.Count("First play game"), 0);
  EXPECT_EQ(logs.Count("Save game setting"), 0);
}

TEST_F(GameMasterTest, ADuplicateRemovesItselfAndTakesNoPart) {
  GameMaster* gm = Create();
  gm->playerData.TotalHint = 9;
  logs.lines.clear();
  auto* copy = GameObject::Create("GameMaster (copy)");
  auto* dup = copy->AddComponent<GameMaster>();
  // A Ref turns false when its object is destroyed, whereas the raw pointer could not be tested.
  engine::Ref<GameObject> copyRef(copy);
  run->Step(1);
  EXPECT_FALSE(copyRef);
  EXPECT_EQ(GameMaster::Instance.get(), gm);
  // The log was cleared after the real master started, so a load or save counted here would come
  // from the copy.
  EXPECT_EQ(logs.Count("Load game setting"), 0);
  EXPECT_EQ(logs.CountContaining("Save", engine::log::Level::Info), 0);
  (void)dup;
  LevelEvents::OnAnswerWrong.Raise({});
  EXPECT_EQ(gm->wrongAnswerCount, 1);  // one handler, not two
}

TEST_F(GameMasterTest, ProgressGrowsOnlyByTheNextLevel) {
  struct Case {
    int last, current, expected;
  };
  GameMaster* gm = Create();
  // The record moves only when the current level is exactly one above it: 4 with 5 gives 5, and 0
  // with 1 gives 1. A replay (3 or 4) or a jump ahead (7) leaves it at 4.
  for (Case c : {Case{4, 5, 5}, Case{4, 3, 4}, Case{4, 7, 4}, Case{0, 1, 1}, Case{4, 4, 4}}) {
    gm->playerData.LastCompletedLevel = c.last;
    LevelManager::Instance()->CurrentLevelIndex = c.current;
    LevelEvents::OnCompletedLevel.Raise({});
    EXPECT_EQ(gm->playerData.LastCompletedLevel, c.expected) << c.last << " at " << c.current;
  }
  EXPECT_TRUE(logs.Has("level completed => LevelCompleteHanlder()"));
}

TEST_F(GameMasterTest, TapHintGuideCountsWrongAnswersAcrossLevels) {
  GameMaster* gm = Create();
  LevelManager* lm = LevelManager::Instance();
  // Raises n wrong answers at a level and returns the count after each. It does not reset the
  // count, so successive calls build on one another.
  auto wrongs = [&](int level, int n) {
    lm->CurrentLevelIndex = level;
    std::vector<int> counts;
    for (int i = 0; i < n; ++i) {
      LevelEvents::OnAnswerWrong.Raise({});
      counts.push_back(gm->wrongAnswerCount);
    }
    return counts;
  };
  // The guide plays when the count is reset to 0.
  gm->playerData.TotalHint = 3;
  // With 3 hints at level 2, each third wrong answer brings the count back to 0.
  EXPECT_EQ(wrongs(2, 6), (std::vector<int>{1, 2, 0, 1, 2, 0}));

  gm->wrongAnswerCount = 0;
  gm->playerData.TotalHint = 1;
  // With a single hint the third wrong answer passes without a reset, and the count stays at 3.
  EXPECT_EQ(wrongs(2, 3), (std::vector<int>{1, 2, 3}));
  gm->playerData.TotalHint = 5;
  // Five hints no longer help, because the count is already past 3. Even 6 does not reset it, so a
  // multiple of three is not enough.
  EXPECT_EQ(wrongs(2, 3), (std::vector<int>{4, 5, 6}));  // never again in this run

  gm->wrongAnswerCount = 0;
  gm->playerData.TotalHint = 5;
  EXPECT_EQ(wrongs(5, 2), (std::vector<int>{1, 2}));
  // The third wrong answer falls on level 6 and there is no reset despite 5 hints: the level
  // matters too, and the count is carried over from level 5.
  EXPECT_EQ(wrongs(6, 1), (std::vector<int>{3}));
  EXPECT_EQ(wrongs(1, 2), (std::vector<int>{4, 5}));
}

TEST_F(GameMasterTest, TestSwitches) {
  store()["playerdata"] =
      "<PlayerData><TotalHint>0</TotalHint><PlayGameCount>4</PlayGameCount>"
      "<LastCompletedLevel>2</LastCompletedLevel></PlayerData>";
  GameMaster* gm = Create([](GameMaster& g) { g.checkForTest = true; });
  // The test switch lifts hints and progress to 100 but leaves the play count to its normal step
  // from 4 to 5.
  EXPECT_EQ(gm->playerData.TotalHint, 100);
  EXPECT_EQ(gm->playerData.LastCompletedLevel, 100);
  EXPECT_EQ(gm->playerData.PlayGameCount, 5);
  EXPECT_TRUE(logs.Has("Change hint for testing"));

  Restart();
  // Written after Restart, because the shutdown inside it saves the old player record and would
  // overwrite this one.
  store()["playerdata"] =
      "<PlayerData><TotalHint>0</TotalHint><RemainHeart>1</RemainHeart><PlayGameCount>4</PlayGameCount>"
      "<LastCompletedLevel>2</LastCompletedLevel></PlayerData>";
  gm = Create([](GameMaster& g) {
    g.resetPlayerData = true;
    g.checkForTest = true;
  });
  // With both switches on the reset wins: the starting values appear, not the 100 of the test
  // switch.
  EXPECT_EQ(gm->playerData.TotalHint, 2);
  EXPECT_EQ(gm->playerData.RemainHeart, 6);
  EXPECT_EQ(gm->playerData.LastCompletedLevel, 0);
  EXPECT_EQ(gm->playerData.PlayGameCount, 1);
  EXPECT_EQ(store().count("playerdata"), 0u);
  EXPECT_TRUE(logs.Has("Delete Player Data"));
  EXPECT_EQ(logs.Count("Save game setting"), 1);  // the first-start branch ran again
}

TEST_F(GameMasterTest, SavePointsPauseResumeDisableAndQuit) {
  GameMaster* gm = Create();
  gm->playerData.LastCompletedLevel = 2;
  run->engine().Pause(true);
  EXPECT_EQ(StoredPlayer().LastCompletedLevel, 2);
  gm->playerData.LastCompletedLevel = 3;
  run->engine().Pause(false);
  EXPECT_EQ(StoredPlayer().LastCompletedLevel, 3);

  gm->playerData.TotalHint = 7;
  gm->gameSetting.enableVibration = false;
  gm->SetEnabled(false);
  EXPECT_EQ(StoredPlayer().TotalHint, 7);
  EXPECT_FALSE(SaverLoader::LoadGameSetting().enableVibration);
  // Enabled again so that the quit below meets a working component.
  gm->SetEnabled(true);

  gm->playerData.TotalHint = 8;
  gm->gameSetting.enableSound = false;
  // Erased so that finding it after the shutdown proves that the quit wrote it.
  store().erase("game_information");
  run->engine().Shutdown();
  EXPECT_EQ(StoredPlayer().TotalHint, 8);
  EXPECT_FALSE(SaverLoader::LoadGameSetting().enableSound);
  EXPECT_EQ(store().count("game_information"), 1u);
  EXPECT_TRUE(logs.Has("GameMaster => OnApplicationQuit()"));
}

// Between the fixed save points a crash used to lose every level solved and every hint earned or
// spent: those changes now reach the store at once.
TEST_F(GameMasterTest, ProgressAndHintChangesAreStoredAtOnce) {
  GameMaster* gm = Create();
  LevelManager::Instance()->CurrentLevelIndex = 1;
  LevelEvents::OnCompletedLevel.Raise({});
  EXPECT_EQ(StoredPlayer().LastCompletedLevel, 1);
  // Counted after the first completion has been saved, so any further save would show as a
  // difference.
  int saves = logs.CountContaining("Save player data", engine::log::Level::Info);
  LevelEvents::OnCompletedLevel.Raise({});  // the same level again: no progress, nothing to store
  EXPECT_EQ(logs.CountContaining("Save player data", engine::log::Level::Info), saves);

  gm->GetHintFromRewardVideo();
  // A new player has 2 hints, and a reward without an amount adds one: 2 + 1 = 3, then + 2 = 5,
  // then one spent leaves 4.
  EXPECT_EQ(StoredPlayer().TotalHint, 3);
  gm->GetHintFromRewardVideo(2);
  EXPECT_EQ(StoredPlayer().TotalHint, 5);
  HintManager::Instance()->ComsumeHint();
  EXPECT_EQ(StoredPlayer().TotalHint, 4);
  // The hint saves write the same record and must not lose the level stored earlier.
  EXPECT_EQ(StoredPlayer().LastCompletedLevel, 1);
}

TEST_F(GameMasterTest, RewardedHints) {
  GameMaster* gm = Create();
  gm->playerData.TotalHint = 0;
  gm->GetHintFromRewardVideo();
  EXPECT_EQ(gm->playerData.TotalHint, 1);
  gm->GetHintFromRewardVideo(3);
  EXPECT_EQ(gm->playerData.TotalHint, 4);
  // One timer for each of the two rewards; the hints themselves were added without waiting.
  EXPECT_EQ(run->engine().timers.size(), 2u);  // the delayed counter refreshes
  run->StepSeconds(0.7f);
  EXPECT_EQ(run->engine().timers.size(), 0u);
}

TEST_F(GameMasterTest, QuitAsksThePlatform) {
  GameMaster* gm = Create();
  gm->QuitGame();
  // The headless platform only notes the request, so the test can go on after it.
  EXPECT_TRUE(run->platform().quitCalled);
  EXPECT_TRUE(logs.Has("QuitGame"));
}

}  // namespace

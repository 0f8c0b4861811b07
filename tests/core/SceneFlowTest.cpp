// The scenes of the game run headless: main menu → game scene and back, the exit confirmation, the
// end content, and every shipped level.
#include <gtest/gtest.h>

#include <filesystem>

#include "CoreFixture.h"
#include "app/GameStart.h"
#include "core/GameMaster.h"
#include "core/LevelEvents.h"
#include "core/LevelManager.h"
#include "core/Loading.h"
#include "core/Question.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "feedback/AudioManager.h"
#include "monetization/HintButtonUI.h"
#include "persistence/SaverLoader.h"
#include "settings/SelectLanguagePanel.h"

using namespace game;
using engine::GameObject;

namespace {

// Plays the shipped scenes as a user would, with the back key and button clicks, and checks which
// scene is active, which level is placed and what has been stored. Most flows begin in the main
// menu, whose scene brings the game master, level manager and audio that the game scene then goes
// on using. Scene changes made by a click or key are complete after the stepped frame, while the
// loading and start-option tests wait for a background load with StepUntilScene. Further down,
// smaller fixtures test the question canvas, the loading bar, the start options and the language
// panel.
class SceneFlowTest : public coretest::CoreTest {
 protected:
  std::string ActiveScene() { return run->engine().scenes.GetActiveScene()->name; }
  void PressBack() {
    // Press and release each get a frame of their own, so the next PressBack counts as a new press
    // and not as a key still held.
    engine::Input().KeyDown(engine::KeyCode::Escape);
    run->Step(1);
    engine::Input().KeyUp(engine::KeyCode::Escape);
    run->Step(1);
  }
  // Loads the main menu and lets its first frame run.
  void OpenMainMenu() {
    run->LoadScene("MainMenuScene");
    run->Step(1);
  }
  GameObject* FindInScene(const std::string& name) {
    // A std::function, because the search calls itself. It goes depth first and returns the first
    // object with exactly this name, or null.
    std::function<GameObject*(GameObject*)> find = [&](GameObject* o) -> GameObject* {
      if (o->name == name) return o;
      for (auto& c : o->children())
        if (auto* f = find(c.get())) return f;
      return nullptr;
    };
    for (auto& r : run->engine().scenes.GetActiveScene()->roots())
      if (auto* f = find(r.get())) return f;
    return nullptr;
  }
  void Click(const std::string& buttonName) {
    GameObject* o = FindInScene(buttonName);
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_NE(o, nullptr) << buttonName;
    // Clicks the component itself, so neither the button's place on the screen nor a pointer plays
    // a part.
    o->GetComponent<engine::Button>()->Click();
    run->Step(1);
  }
};

TEST_F(SceneFlowTest, PlayBackAndExit) {
  OpenMainMenu();
  ASSERT_TRUE(GameMaster::Instance);
  EXPECT_EQ(GameMaster::Instance->playerData.PlayGameCount, 1);
  EXPECT_EQ(store().count("playerdata"), 1u);  // saved when the main menu had loaded

  // Kept to compare by address after the scene change: the same pointer means the music object was
  // carried over and not made again.
  AudioManager* music = AudioManager::Instance();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->gameObject()->name, "AudioManager");  // the scene's, not a created one
  Click("PlayButton");
  ASSERT_EQ(ActiveScene(), "GameScene");
  EXPECT_EQ(AudioManager::Instance(), music);  // the music plays on
  EXPECT_EQ(music->musicSource->clip, "Sounds/music");
  // Nothing is completed yet, so Play opens level 0 + 1 = 1.
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex, 1);
  EXPECT_NE(FindInScene("Level1"), nullptr);
  EXPECT_TRUE(logs.Has("PlayGame"));

  // Set directly in place of solving the level, so the stored value below must come from the way
  // back to the menu.
  GameMaster::Instance->playerData.LastCompletedLevel = 1;
  PressBack();
  ASSERT_EQ(ActiveScene(), "MainMenuScene");
  EXPECT_EQ(SaverLoader::LoadPlayerData().LastCompletedLevel, 1);
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex, 1);  // kept on return

  // The exit confirmation fades in on the back key and out on its cancel button; closed, it is
  // collapsed and takes no presses.
  GameObject* exitPanel = FindInScene("ExitConfirmPanel");
  auto* panel = exitPanel->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(panel->alpha, 0.f);
  EXPECT_EQ(exitPanel->transform().localScale.x, 0.f);
  PressBack();
  // Long enough for the fade to end, so alpha and scale can be compared with exact values.
  run->StepSeconds(0.5f);
  EXPECT_EQ(ActiveScene(), "MainMenuScene");
  EXPECT_EQ(panel->alpha, 1.f);
  EXPECT_EQ(exitPanel->transform().localScale.x, 1.f);
  Click("CancelButton");
  run->StepSeconds(0.5f);
  EXPECT_EQ(panel->alpha, 0.f);
  EXPECT_EQ(exitPanel->transform().localScale.x, 0.f);
  EXPECT_FALSE(run->platform().quitCalled);
  // The cancel closed the panel, so it is opened again. The exit button is then clicked without
  // waiting for the fade.
  PressBack();
  Click("ExitButton");
  EXPECT_TRUE(run->platform().quitCalled);
  EXPECT_TRUE(logs.Has("QuitGame"));
}

TEST_F(SceneFlowTest, TheChosenLevelAndTotalLevelReachTheGameScene) {
  OpenMainMenu();
  // Read in the menu to check that the same total still holds once the game scene is active.
  int total = LevelManager::Instance()->TotalLevel;
  // Stands for a choice in the level list; level 2 opens although no level has been completed.
  GameMaster::Instance->HandleSelectLevelFromMenu(2);
  run->Step(1);
  ASSERT_EQ(ActiveScene(), "GameScene");
  EXPECT_TRUE(logs.Has("HandleSelectLevelFromMenu() => 2"));
  EXPECT_EQ(LevelManager::Instance()->TotalLevel, total);
  EXPECT_NE(FindInScene("Level2"), nullptr);
  EXPECT_TRUE(logs.Has("OnSceneLoaded: GameScene with MODE = Single"));

  // The last level completed: Play opens the end content.
  GameMaster::Instance->playerData.LastCompletedLevel = total;
  PressBack();
  Click("PlayButton");
  // The end content takes the number after the last level: with a total of 3, the index is 4 and
  // the object is named Level4.
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex, total + 1);
  EXPECT_NE(FindInScene("Level" + std::to_string(total + 1)), nullptr);
  EXPECT_TRUE(logs.Has("Load END LEVEL info Prefab"));
}

TEST_F(SceneFlowTest, CompletingTheNextLevelAdvancesAndTheNextRequestMovesOn) {
  OpenMainMenu();
  Click("PlayButton");
  GameMaster* gm = GameMaster::Instance.get();
  // Completing a level only records progress; moving on takes the separate request below.
  LevelEvents::OnCompletedLevel.Raise({0, 1, 0});
  EXPECT_EQ(gm->playerData.LastCompletedLevel, 1);
  LevelEvents::OnRequestNextLevel.Raise();
  // The old level is destroyed in the frame, so without this step Level1 could still be found next
  // to Level2.
  run->Step(1);
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex, 2);
  EXPECT_EQ(FindInScene("Level1"), nullptr);
  EXPECT_NE(FindInScene("Level2"), nullptr);
  // The completion was stored when it was made, not at the next save point.
  EXPECT_EQ(SaverLoader::LoadPlayerData().LastCompletedLevel, 1);
}

TEST_F(SceneFlowTest, BackKeyOutsideTheMenuAndGameDoesNothing) {
  OpenMainMenu();
  // A scene that is neither menu nor game, so the back key has nowhere to lead.
  run->LoadScene("Empty");
  PressBack();
  EXPECT_EQ(ActiveScene(), "Empty");
}

// TotalLevel must be the highest n for which level1 … level<n> are all shipped (levels built out of
// order may lie above it), and every one of them, and the end, must load.
TEST_F(SceneFlowTest, EveryShippedLevelLoads) {
  OpenMainMenu();
  LevelManager* lm = LevelManager::Instance();
  int total = lm->TotalLevel;
  // Counts files up to the first gap: with levels 1, 2 and 4 present it stops at 2.
  int inOrder = 0;
  while (std::filesystem::exists(engine::Resources::contentRoot() / "LevelPrefabs" /
                                 ("level" + std::to_string(inOrder + 1) + ".json")))
    ++inOrder;
  EXPECT_EQ(total, inOrder) << "TotalLevel in MainMenuScene must be the last of the levels shipped in order";

  GameMaster::Instance->HandleSelectLevelFromMenu(1);
  run->Step(1);
  // Runs one past the total to take in the end content. Each pass checks the level already placed
  // and then moves on; the last NextLevel stays at the end.
  for (int n = 1; n <= total + 1; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    EXPECT_NE(lm->currLevelObj.get(), nullptr);
    EXPECT_EQ(lm->currLevelObj->name, "Level" + std::to_string(n));
    lm->NextLevel();
    run->Step(1);
  }
  // The log is not cleared on the way, so this covers every level visited in the loop.
  EXPECT_EQ(logs.CountContaining("Cannot load Game Prefab", engine::log::Level::Error), 0);
  // Stops at the total, because the end content has no hint or congratulations to look up.
  for (int n = 1; n <= total; ++n) {
    EXPECT_EQ(logs.Count("Cannot load Hint Prefab at level " + std::to_string(n)), 0);
    EXPECT_EQ(logs.Count("Cannot load Congrats Prefab at level " + std::to_string(n)), 0);
  }
  EXPECT_EQ(logs.CountContaining("Error to render canvas", engine::log::Level::Error), 0);
}

}  // namespace

namespace {

using QuestionTest = coretest::CoreTest;

TEST_F(QuestionTest, ContentCanvasRendersThroughTheUiCamera) {
  // Builds the level inactive so that its canvas child is there before Question wakes and looks
  // for it, then returns that canvas.
  auto make = [] {
    auto* level = GameObject::Create("Level");
    level->SetActive(false);
    level->AddComponent<game::Question>();
    GameObject::Create("Canvas", &level->transform())->AddComponent<engine::Canvas>();
    level->SetActive(true);
    return level->GetComponentInChildren<engine::Canvas>();
  };
  engine::Canvas* without = make();
  // Without a UI camera the error is logged once and the canvas stays an overlay.
  EXPECT_EQ(logs.Count("Error to render canvas"), 1);
  EXPECT_EQ(without->renderMode, engine::CanvasRenderMode::ScreenSpaceOverlay);

  GameObject::Create("UICamera")->AddComponent<engine::Camera>();
  engine::Canvas* with = make();
  // Still 1 from the first level: the second found its camera and added no error.
  EXPECT_EQ(logs.Count("Error to render canvas"), 1);
  EXPECT_EQ(with->renderMode, engine::CanvasRenderMode::ScreenSpaceCamera);
}

}  // namespace

namespace {

TEST(LoadingTest, BarIsFullWhenTheDataAreLoaded) {
  struct Case {
    float progress, bar;
  };
  // The cases fit progress divided by 0.9 and held between 0 and 1: 0.45 gives 0.5 and 0.9 gives
  // 1, while 1 would give about 1.11 and is cut to 1, and -0.1 is raised to 0.
  for (Case c : {Case{0, 0}, Case{0.45f, 0.5f}, Case{0.9f, 1}, Case{1, 1}, Case{-0.1f, 0}})
    EXPECT_FLOAT_EQ(game::Loading::BarValue(c.progress), c.bar) << c.progress;
}

class LoadingSceneTest : public coretest::CoreTest {
 protected:
  // Returns the first slider under any root of the active scene, or null if there is none.
  engine::Slider* FindSlider() {
    for (auto& r : run->engine().scenes.GetActiveScene()->roots())
      if (auto* s = r->GetComponentInChildren<engine::Slider>()) return s;
    return nullptr;
  }
};

TEST_F(LoadingSceneTest, LoadsTheMainMenuWhileTheBarFills) {
  run->LoadScene("Loading");
  auto* bar = FindSlider();
  ASSERT_NE(bar, nullptr);
  std::vector<float> values;
  // Added before any frame is stepped, so changes made during the load are recorded. The values
  // live in the test and outlast the bar, which goes with its scene.
  bar->valueChanged.Add([&](float v) { values.push_back(v); });
  ASSERT_TRUE(StepUntilScene("MainMenuScene"));
  EXPECT_TRUE(GameMaster::Instance);
  // Equal neighbours are allowed, but the bar may not move back. Starting at 1 also lets an empty
  // or single-entry list pass.
  for (size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i - 1], values[i]);
  for (float v : values) EXPECT_TRUE(v >= 0 && v <= 1) << v;
}

}  // namespace

namespace {

using GameStartTest = coretest::CoreTest;

TEST_F(GameStartTest, ResetLanguageAndLevelAreAppliedThroughTheNormalStart) {
  // An old record whose values differ from a new player's, so the reset can be seen in the
  // results.
  store()["playerdata"] =
      "<PlayerData><TotalHint>9</TotalHint><PlayGameCount>3</PlayGameCount>"
      "<LastCompletedLevel>1</LastCompletedLevel></PlayerData>";
  store()["lastDatePlay"] = "12/21/2026";
  // In order: reset the stored data, the language, and the level to open.
  game::GameStart::Begin({true, "French", 2});
  ASSERT_TRUE(StepUntilScene("GameScene"));
  GameMaster* gm = GameMaster::Instance.get();
  // 1 and not 4: the reset came before the start-up counted this run. The hints likewise are 2 and
  // not 9.
  EXPECT_EQ(gm->playerData.PlayGameCount, 1);
  EXPECT_EQ(gm->playerData.TotalHint, 2);
  EXPECT_EQ(gm->gameSetting.currentLanguage, DeviceLanguage::French);
  // The language must also be in the stored settings, not just in the running game.
  EXPECT_EQ(SaverLoader::LoadGameSetting().currentLanguage, DeviceLanguage::French);
  EXPECT_EQ(store().count("lastDatePlay"), 0u);
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex, 2);
  EXPECT_TRUE(logs.Has("HandleSelectLevelFromMenu() => 2"));
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "French");
}

// Pictures of the game scene and of opened panels: a fresh start past the first start, on the level
// Play opens, in the language asked for.
TEST_F(GameStartTest, APictureStartsPastTheFirstStartAndPlaysIntoTheGameScene) {
  // Level 0 names no level here, so the choice is left to Play, which opens level 1 for a new
  // player.
  game::GameStart::Options options{true, "Russian", 0};
  options.pastFirstStart = true;
  options.play = true;
  game::GameStart::Begin(options);
  ASSERT_TRUE(StepUntilScene("GameScene"));
  GameMaster* gm = GameMaster::Instance.get();
  // The count is 2 despite the reset, which is why the first-start message is absent.
  EXPECT_EQ(gm->playerData.PlayGameCount, 2);
  EXPECT_FALSE(logs.Has("First play game"));
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex, 1);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
}

TEST_F(GameStartTest, OptionsThatCannotBeAppliedAreReportedAndSkipped) {
  game::GameStart::Begin({false, "Klingon", 99});
  ASSERT_TRUE(StepUntilScene("MainMenuScene"));
  // A few more frames, in which a level wrongly accepted would have the chance to leave the menu.
  run->Step(3);
  EXPECT_EQ(run->engine().scenes.GetActiveScene()->name, "MainMenuScene");
  EXPECT_EQ(GameMaster::Instance->gameSetting.currentLanguage, DeviceLanguage::English);
  EXPECT_EQ(logs.CountContaining("--lang \"Klingon\" is not a language name", engine::log::Level::Error), 1);
  EXPECT_EQ(logs.CountContaining("--level 99: the game has levels 1 to", engine::log::Level::Error), 1);
}

}  // namespace

namespace {

using FirstStartTest = SceneFlowTest;

TEST_F(FirstStartTest, TheLanguagePanelOpensOnTheFirstStartOnly) {
  // Looks the panel up on each call, because the one from the first engine is gone after
  // StartEngine.
  auto panelScale = [] { return game::SelectLanguagePanel::Instance()->transform().localScale.x; };
  OpenMainMenu();
  run->StepSeconds(1);
  EXPECT_EQ(panelScale(), 1.f);
  EXPECT_EQ(store().count("setting"), 1u);

  // The stored values carry over, so this start counts as the second and the panel stays
  // collapsed.
  StartEngine();
  OpenMainMenu();
  run->StepSeconds(1);
  EXPECT_EQ(GameMaster::Instance->playerData.PlayGameCount, 2);
  EXPECT_EQ(panelScale(), 0.f);
}

TEST_F(SceneFlowTest, ARewardedHintCountsAtOnceAndShowsOnTheCounterLater) {
  OpenMainMenu();
  GameMaster* gm = GameMaster::Instance.get();
  // Zeroed before the game scene opens, so the counter's first text shows no hints and the reward
  // must change it.
  gm->playerData.TotalHint = 0;
  Click("PlayButton");
  run->Step(2);
  engine::Text* counter = game::HintButtonUI::Instance()->totalHint.get();
  ASSERT_NE(counter, nullptr);
  // Compared with its own earlier text, so the test does not depend on the exact wording of the
  // label.
  std::string before = counter->text;
  gm->GetHintFromRewardVideo();
  EXPECT_EQ(gm->playerData.TotalHint, 1);
  run->StepSeconds(0.5f);
  EXPECT_EQ(counter->text, before);
  // Now 0.7 seconds in all: the refresh is due after the first 0.5 and before this point.
  run->StepSeconds(0.2f);
  EXPECT_NE(counter->text, before);
  EXPECT_NE(counter->text.find('1'), std::string::npos) << counter->text;
}

}  // namespace

// The dressed scenes as a player uses them: the main menu's panels open and close, the game scene's
// top bar opens the hint and settings panels, and the status widgets show the saved values.
#include <gtest/gtest.h>

#include "UiGameFixture.h"
#include "core/LevelManager.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "monetization/UIEffectController.h"
#include "persistence/SaverLoader.h"
#include "ui/HeartBarUI.h"
#include "ui/LevelNavigation.h"
#include "ui/SelectLevelPanel.h"
#include "ui/UIPanelManager.h"

using namespace game;
using engine::GameObject;

namespace {

// Loads the real scenes and presses their buttons by object name. Find returns the first match,
// depth first, so a name that occurs in several panels has to be looked up from the panel that is
// meant.
class ScenesTest : public uigametest::UiGameTest {
 protected:
  void OpenMainMenu() {
    run->LoadScene("MainMenuScene");
    // Gives the scene time to start its components and finish the opening fades before anything is
    // pressed.
    run->StepSeconds(0.5f);
  }
  void Click(const std::string& name) {
    GameObject* o = Find(name);
    // A fatal assertion leaves only this helper; the test that called it carries on with its next
    // line.
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<engine::Button>()->Click();
    run->StepSeconds(0.5f);  // the fades are over
  }
  // A panel shows at full size and takes presses; closed it is collapsed.
  bool Open(const std::string& panel) { return Find(panel)->transform().localScale.x == 1.f; }
};

TEST_F(ScenesTest, MainMenuPanelsOpenAndClose) {
  OpenMainMenu();
  EXPECT_TRUE(Open("SelectLanguagePanel")) << "the very first start asks for the language";
  Click("Japanese");
  // The hint panel has a Box/CloseButton too, so the button is reached by its path below this
  // panel and not by a search for its name.
  Find("SelectLanguagePanel")
      ->transform()
      .Find("Box/CloseButton")
      ->gameObject()
      ->GetComponent<engine::Button>()
      ->Click();
  run->StepSeconds(0.5f);
  EXPECT_FALSE(Open("SelectLanguagePanel"));

  Click("LevelsButton");
  EXPECT_TRUE(Open("SelectLevelPanel"));
  // The grid holds one button per level, so its child count must equal the level total.
  EXPECT_EQ(static_cast<int>(Find("Grid")->children().size()), LevelManager::Instance()->TotalLevel);

  Click("SettingsButton");
  EXPECT_TRUE(Open("SettingPanel"));

  // the back key
  engine::Input().KeyDown(engine::KeyCode::Escape);
  // The key is held for one whole step, so that a frame sees it pressed before it is released.
  run->Step(1);
  engine::Input().KeyUp(engine::KeyCode::Escape);
  run->StepSeconds(0.5f);
  EXPECT_TRUE(Open("ExitConfirmPanel"));
  Click("CancelButton");
  EXPECT_FALSE(Open("ExitConfirmPanel"));
  // Cancelling must only close the question; the quit belongs to the exit button.
  EXPECT_FALSE(run->platform().quitCalled);
}

TEST_F(ScenesTest, TheLevelGridScrollsAndReopensAtItsTop) {
  OpenMainMenu();
  LevelManager::Instance()->TotalLevel = 40;
  // The grid was filled when the menu started, so it has to be rebuilt for the new total of 40 to
  // make it long enough to scroll.
  SelectLevelPanel::Instance()->SprawnLevelButtonUI();  // a long grid
  Click("LevelsButton");
  auto* scroll = Find("Scroll")->GetComponent<engine::ScrollRect>();
  // Position 0 is the bottom of the list and 1 its top.
  scroll->SetVerticalNormalizedPosition(0);
  run->Step(2);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 0.01f) << "scrolled to the bottom";
  SelectLevelPanel::Instance()->Show();
  // 0.2 s after Show the list must still be at the bottom; another 0.3 s makes 0.5 s, past the 0.3
  // s wait, and it must be back at the top.
  run->StepSeconds(0.2f);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 0.01f) << "the scroll back waits 0.3 s";
  run->StepSeconds(0.3f);
  EXPECT_GT(scroll->verticalNormalizedPosition(), 0.99f);
}

TEST_F(ScenesTest, GameSceneTopBarOpensTheHintAndSettingsPanels) {
  OpenMainMenu();
  Click("PlayButton");
  ASSERT_EQ(scene().name, "GameScene");
  run->StepSeconds(0.5f);
  // The stock is read before the panel opens, because opening it for a level spends one hint: the
  // badge shows the full number and the check below expects one less.
  int hints = GameMaster::Instance->playerData.TotalHint;
  EXPECT_EQ(Find("HintButton")->transform().Find("Badge/Count")->gameObject()->GetComponent<engine::Text>()->text,
            std::to_string(hints));

  Click("HintButton");
  EXPECT_TRUE(Open("HintPanel"));
  EXPECT_EQ(GameMaster::Instance->playerData.TotalHint, hints - 1);
  EXPECT_NE(Find("HintContent")->transform().childCount(), 0u) << "the level's hint content is in the panel";
  Find("HintPanel")->transform().Find("Box/CloseButton")->gameObject()->GetComponent<engine::Button>()->Click();
  run->StepSeconds(0.5f);
  EXPECT_FALSE(Open("HintPanel"));

  Click("SettingsButton");
  EXPECT_TRUE(Open("SettingPanel"));
  EXPECT_EQ(Find("Level1") != nullptr, true) << "settings leave the level as it is";

  Click("MainMenuButton");
  run->StepSeconds(0.5f);
  EXPECT_EQ(scene().name, "MainMenuScene");
}

// A long level number once ran the label over the previous and next buttons beside it.
TEST_F(ScenesTest, TheLevelLabelFitsBetweenItsNeighboursAtAnyLevelNumber) {
  OpenMainMenu();
  Click("PlayButton");
  ASSERT_EQ(scene().name, "GameScene");
  auto* label = Find("LevelText")->GetComponent<engine::Text>();
  auto* ui = &engine::UiModule::Get();
  // With 10000 completed levels, every number in the list is above 1 and below 10001, the case in
  // which LevelNavigation::UpdateUI shows both buttons. A hidden button would have no node to
  // measure against.
  GameMaster::Instance->playerData.LastCompletedLevel = 10000;  // both arrows shown
  for (int level : {2, 30, 999, 9999, 10000}) {                 // 10000: one past the most progress that is read
    LevelManager::Instance()->CurrentLevelIndex = level;
    // Setting the index alone does not refresh the label, so UpdateUI is called directly. The
    // levels need not exist, as only the text is under test.
    LevelNavigation::Instance()->UpdateUI();
    run->Step(1);
    engine::DrawList list;
    ui->CollectDraws(list);
    const engine::DrawCommand* drawn = nullptr;
    // A draw command is matched to the label by its text, and the last match is taken.
    for (auto& c : list.commands)
      if (c.kind == engine::DrawKind::Text && c.text == label->text) drawn = &c;
    ASSERT_NE(drawn, nullptr) << label->text;
    // As drawn: best fit shrinks the font (down to the command's minimum) until the label fits its rect.
    engine::TextStyle style;
    style.size = drawn->fontSize;
    style.bold = drawn->bold;
    // The fit is repeated with the values of the draw command itself, so the measured width is
    // that of the shrunken text and not of its full font size.
    float width = engine::TextMeasure::Get()
                      .Fit(drawn->text, style, drawn->rich, {std::abs(drawn->size.x), std::abs(drawn->size.y)},
                           drawn->wrap, drawn->minFontSize)
                      .block.size.x;
    for (const char* neighbour : {"PrevButton", "NextButton"}) {
      const engine::UiNode* node = ui->Find(Find(neighbour));
      ASSERT_NE(node, nullptr) << neighbour << " is not shown";
      engine::Rect r = node->ScreenBounds();
      // The label is clear when it ends before the button begins or begins after the button ends.
      // Centred at 100 and 60 wide it spans 70 to 130: a button starting at 130 is clear, one from
      // 120 to 160 is not.
      bool clear = drawn->center.x + width / 2 <= r.x || drawn->center.x - width / 2 >= r.x + r.w;
      EXPECT_TRUE(clear) << label->text << " runs into " << neighbour;
    }
  }
}

// After the last level there is no hint to pay for: the hint and restart buttons leave the bar, and
// the hint panel opened another way takes nothing from the stock. Back on a level both return.
TEST_F(ScenesTest, TheEndContentTakesNoHintAndHasNoRestart) {
  OpenMainMenu();
  Click("PlayButton");
  ASSERT_EQ(scene().name, "GameScene");
  LevelManager* lm = LevelManager::Instance();
  lm->CurrentLevelIndex = lm->TotalLevel;
  // Stepping on from the last level is what leads to the end content.
  lm->NextLevel();
  run->Step(2);
  ASSERT_TRUE(lm->IsEndContent());
  EXPECT_FALSE(Find("HintButton")->activeSelf());
  EXPECT_FALSE(Find("ReloadButton")->activeSelf());
  int stock = GameMaster::Instance->playerData.TotalHint;
  // With an empty stock the unchanged count below would prove nothing.
  ASSERT_GE(stock, 1);
  // The hint button is inactive here, so the panel is opened through the panel manager instead.
  game::UIPanelManager::Instance()->ShowHintPanel();
  run->Step(1);
  EXPECT_EQ(GameMaster::Instance->playerData.TotalHint, stock);
  lm->PrevLevel();
  run->Step(2);
  EXPECT_TRUE(Find("HintButton")->activeSelf());
  EXPECT_TRUE(Find("ReloadButton")->activeSelf());
}

// The main menu's language drop-down: a saved language it does not offer shows as its first entry and
// stays saved until the player picks one; a pick is shown, applied and saved; a language chosen in the
// settings panel shows in it at once.
TEST_F(ScenesTest, TheMainMenuLanguageDropDownKeepsAnUnofferedLanguageUntilAPickAndFollowsTheSettings) {
  // The setting is stored before the menu loads, so that the game starts with German already
  // saved.
  store()["setting"] =
      "<GameSetting><enableMusic>true</enableMusic><enableSound>true</enableSound>"
      "<enableVibration>true</enableVibration><currentLanguage>German</currentLanguage></GameSetting>";
  OpenMainMenu();
  GameObject* language = Find("Language");
  ASSERT_NE(language, nullptr);
  auto* drop = language->GetComponent<engine::Dropdown>();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->options.size(), 8u);
  EXPECT_EQ(drop->value, 0);
  // LoadGameSetting reads the saved value back: showing entry 0 must not have written that entry's
  // language over German.
  EXPECT_EQ(SaverLoader::LoadGameSetting().currentLanguage, DeviceLanguage::German);
  // Setting the value stands for the player's pick. The three checks that follow cover the running
  // setting, the saved one and the language of the texts.
  drop->SetValue(6);  // Russian
  run->Step(1);
  EXPECT_EQ(GameMaster::Instance->gameSetting.currentLanguage, DeviceLanguage::Russian);
  EXPECT_EQ(SaverLoader::LoadGameSetting().currentLanguage, DeviceLanguage::Russian);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");

  Click("SettingsButton");
  Click("Japanese");
  EXPECT_EQ(GameMaster::Instance->gameSetting.currentLanguage, DeviceLanguage::Japanese);
  // The drop-down moves from entry 6 to entry 4, although the choice was made in another panel.
  EXPECT_EQ(drop->value, 4);
}

TEST_F(ScenesTest, HintButtonAnimationsPlayTheirTriggers) {
  OpenMainMenu();
  Click("PlayButton");
  ASSERT_EQ(scene().name, "GameScene");
  auto* animator = Find("HintButton")->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  UIEffectController* effects = UIEffectController::Instance();
  GameObject* guide = Find("Canvas")->transform().Find("TapGuide")->gameObject();
  EXPECT_FALSE(guide->activeSelf());
  effects->ShowTapHintGuide();
  // After 2.2 s the guide must be playing with its finger visible; after 3 s more, 5.2 s in all,
  // the finger must be gone.
  run->StepSeconds(2.2f);
  EXPECT_EQ(animator->playing(), "TapHintGuide");
  EXPECT_TRUE(guide->activeSelf()) << "the finger points at the hint button";
  run->StepSeconds(3.f);
  EXPECT_FALSE(guide->activeSelf()) << "and goes away when the guide ends";

  effects->ShowPlusHintEffect();
  // Five steps stop partway through the animation, while the button is still larger than its
  // normal size.
  run->Step(5);
  EXPECT_EQ(animator->playing(), "PlusHint");
  EXPECT_GT(Find("HintButton")->transform().localScale.x, 1.f) << "the button swells";
  // The minus effect is triggered without waiting for the plus effect to end, and must take over
  // within one step.
  effects->ShowMinusHintEffect();
  run->Step(1);
  EXPECT_EQ(animator->playing(), "MinusHint");
  run->StepSeconds(1.f);
  EXPECT_EQ(Find("HintButton")->transform().localScale.x, 1.f);
  // Covers the whole test: none of the three effects may have caused a warning about a trigger.
  EXPECT_EQ(logs.CountContaining("trigger", engine::log::Level::Warning), 0);
}

TEST_F(ScenesTest, StatusWidgetsShowTheSavedValues) {
  OpenMainMenu();
  // Entry 6 is the picture for six hearts and for any count outside 0 to 5.
  EXPECT_EQ(Find("HeartBar")->GetComponent<engine::Image>()->image, "UI/Hearts/hearts6");
  EXPECT_EQ(Find("DeathCounter")->transform().Find("Count")->gameObject()->GetComponent<engine::Text>()->text,
            "0");
  EXPECT_EQ(Find("Version")->GetComponent<engine::Text>()->text, "V1.0");
}

TEST_F(ScenesTest, HeartBarPicksAnEntryPerCount) {
  // No scene is loaded, so there is no game master, and HeartBarUI::Start falls back to a count of
  // 0.
  auto* obj = GameObject::Create("Hearts");
  auto* image = obj->AddComponent<engine::Image>();
  auto* bar = obj->AddComponent<HeartBarUI>();
  bar->heartsImage = {"h0", "h1", "h2", "h3", "h4", "h5", "h6"};
  run->Step(1);
  EXPECT_EQ(image->image, "h0") << "no game master: no hearts";
  // 7 and -1 both lie outside 0 to 5 and so end at entry 6; the negative count is sorted out
  // before it is turned into an index.
  for (auto [count, entry] : std::vector<std::pair<int, std::string>>{
           {0, "h0"}, {3, "h3"}, {5, "h5"}, {6, "h6"}, {7, "h6"}, {-1, "h6"}}) {
    bar->UpdateHeartBarUI(count);
    EXPECT_EQ(image->image, entry) << count;
  }
}

TEST_F(ScenesTest, TooFewHeartPicturesAreReported) {
  auto* obj = GameObject::Create("Hearts");
  // The object is inactive while the list is cut short, because the length is checked once, at
  // start.
  obj->SetActive(false);
  obj->AddComponent<engine::Image>();
  // Six pictures end at index 5, one short of the entry 6 that the bar needs.
  obj->AddComponent<HeartBarUI>()->heartsImage.resize(6);
  obj->SetActive(true);
  run->Step(1);
  EXPECT_EQ(logs.CountContaining("Not enought heart images ui", engine::log::Level::Error), 1);
}

}  // namespace

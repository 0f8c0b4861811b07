// The game scene's panels: the delayed congratulations, the next button, the settings button, the
// exit confirmation, and the congratulations content's ownership.
#include <gtest/gtest.h>

#include "UiGameFixture.h"
#include "core/LevelEvents.h"
#include "engine/Platform.h"
#include "engine/anim/TransitionAnimation.h"
#include "engine/content/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "monetization/HintPanel.h"
#include "ui/CongratsPanel.h"
#include "ui/ExitConfirmPanel.h"
#include "ui/UIPanelManager.h"

using namespace game;
using engine::GameObject;

namespace {

// A fade that drives a canvas group: the group's alpha tells whether it was begun.
engine::TransitionAnimation* MakeFade(GameObject* panel, const char* name, float to) {
  // The fade sits on a child object of the panel while its step targets the panel itself, so one
  // panel can carry a fade in and a fade out side by side.
  auto* obj = GameObject::Create(name, &panel->transform());
  auto* t = obj->AddComponent<engine::TransitionAnimation>();
  engine::TransitionStep step;
  step.action = engine::TransitionAction::Fade;
  step.target = panel;
  step.to = {{to, to, to}, true};
  // At 0.05 s the fade is long over after the 0.2 s the tests usually wait.
  step.duration = 0.05f;
  t->steps.push_back(step);
  return t;
}

// Builds the panels by hand instead of loading a scene, with three levels and no progress. The
// congratulations panel starts at alpha 0, so a test can tell from the group's alpha which fade
// was begun last.
class PanelsTest : public uigametest::UiGameTest {
 protected:
  void SetUp() override {
    CreateGameMaster(3);
    congratsObj = GameObject::Create("CongratsPanel");
    group = congratsObj->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    // The object stays inactive until its references are set, because CongratsPanel::Start hooks
    // the click handler to whatever nextLevelButton holds at that moment.
    congratsObj->SetActive(false);
    congrats = congratsObj->AddComponent<CongratsPanel>();
    congrats->FadeIn = MakeFade(congratsObj, "FadeIn", 1);
    congrats->FadeOut = MakeFade(congratsObj, "FadeOut", 0);
    congrats->congratsContainerTransform = GameObject::Create("Content", &congratsObj->transform());
    congrats->nextLevelButton =
        GameObject::Create("Next", &congratsObj->transform())->AddComponent<engine::Button>();
    congratsObj->SetActive(true);
    GameObject::Create("HintPanel")->AddComponent<HintPanel>();
    panels = GameObject::Create("Panels")->AddComponent<UIPanelManager>();
    panels->congratsPanel = congratsObj;
    panels->skipPanel = GameObject::Create("SkipPanel");
    // The step lets the components start; before that the next button has no handler.
    run->Step(1);
  }

  GameObject* congratsObj = nullptr;
  engine::CanvasGroup* group = nullptr;
  CongratsPanel* congrats = nullptr;
  UIPanelManager* panels = nullptr;
};

TEST_F(PanelsTest, WinPanelOpensAfterTheDelayWithOneClap) {
  panels->ShowWinPanel(1.5f);
  EXPECT_EQ(logs.Count("Hide hint panel"), 1) << "the hint panel closes at once";
  // 1.4 s is still inside the 1.5 s delay. The next 0.3 s brings the total to 1.7 s, past the
  // delay and the 0.05 s fade that ends at about 1.55 s.
  run->StepSeconds(1.4f);
  EXPECT_EQ(group->alpha, 0.f);
  EXPECT_EQ(CountRoots("Sound"), 0);
  run->StepSeconds(0.3f);
  EXPECT_EQ(group->alpha, 1.f);
  EXPECT_EQ(CountRoots("Sound"), 1);
  run->StepSeconds(1.f);
  EXPECT_EQ(CountRoots("Sound"), 1) << "the clapping plays once";
}

TEST_F(PanelsTest, NextButtonAsksForTheNextLevelAndTheLevelChangeHidesThePanels) {
  int requests = 0;
  // The counter's address serves as the key that Remove takes below. The handler captures the
  // local by reference, so it must be gone before the test returns.
  LevelEvents::OnRequestNextLevel.Add(&requests, [&] { ++requests; });
  // Alpha is set by hand, without Show, so that its fall to 0 can only come from the closing fade.
  group->alpha = 1;
  panels->skipPanel->SetActive(true);
  // The count is taken just before the click, so that the check below measures only what the level
  // change adds.
  int hides = logs.Count("Hide hint panel");
  congrats->nextLevelButton->Click();  // the game master answers with the next level
  LevelEvents::OnRequestNextLevel.Remove(&requests);
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex, 1);
  run->StepSeconds(0.2f);
  EXPECT_EQ(group->alpha, 0.f);
  EXPECT_FALSE(panels->skipPanel->activeSelf());
  EXPECT_EQ(logs.Count("Hide hint panel"), hides + 1) << "hidden again though it was not showing";
}

TEST_F(PanelsTest, SettingsButtonOnlyHidesTheInLevelPanels) {
  panels->skipPanel->SetActive(true);
  // Level 2 is a marker: were the settings button to change or restart the level selection, the
  // index would not stay at it.
  LevelManager::Instance()->CurrentLevelIndex = 2;
  panels->ShowSettingPanel();
  EXPECT_FALSE(panels->skipPanel->activeSelf());
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex, 2);
  EXPECT_TRUE(logs.Has("Hide hint panel"));
}

TEST_F(PanelsTest, CongratsContentIsPlacedUnderTheContainerAndDestroyedOnce) {
  auto tpl = engine::Resources::Load("CongratsPrefabs/congrats1");
  ASSERT_TRUE(tpl);
  congrats->SprawnCongrats(tpl);
  ASSERT_TRUE(congrats->congratsObj);
  EXPECT_EQ(congrats->congratsObj->transform().parent(), &congrats->congratsContainerTransform->transform());
  congrats->DestroyCongratsObject();
  // The second call finds the reference already cleared and returns before it logs, which is why
  // the message is counted once.
  congrats->DestroyCongratsObject();
  // Destruction is carried out later than the call, so the container is checked for children only
  // after a step.
  run->Step(1);
  EXPECT_FALSE(congrats->congratsObj);
  EXPECT_TRUE(congrats->congratsContainerTransform->children().empty());
  EXPECT_EQ(logs.CountContaining("Destroy Congrats Obj", engine::log::Level::Info), 1);
}

// The content tells how its level is solved: placed with the level, it must not show in the panel
// that is still fading out over that level, only once the panel opens for it. Placed while the
// panel is open (the level started again), it shows at once.
TEST_F(PanelsTest, CongratsContentShowsOnlyOnceThePanelOpensForIt) {
  // Each level change replaces the content object, so the reference is read anew at every check
  // instead of being kept in a pointer.
  auto content = [&] { return congrats->congratsObj.get(); };
  congrats->Show();
  run->StepSeconds(0.2f);
  // SprawnCongrats hides new content only while shown_ is false, so the panel's Hide has to run
  // before the new level's content is placed. No step follows the click, which leaves the fade
  // still under way.
  congrats->nextLevelButton->Click();  // the panel fades out while level 1 is placed
  ASSERT_TRUE(content());
  EXPECT_FALSE(content()->activeInHierarchy()) << "the new level's answer shows in the fading panel";
  EXPECT_GT(group->alpha, 0.f) << "the panel is still fading out";
  run->StepSeconds(0.2f);
  EXPECT_FALSE(content()->activeInHierarchy());
  // Show switches the content on directly, not through the fade, so no step is needed before the
  // check.
  congrats->Show();
  EXPECT_TRUE(content()->activeInHierarchy());
  // The panel is still open here, so shown_ is true and SprawnCongrats leaves the replacement
  // content active.
  LevelManager::Instance()->ReloadLevel();
  ASSERT_TRUE(content());
  EXPECT_TRUE(content()->activeInHierarchy()) << "placed while the panel is open";
}

TEST_F(PanelsTest, ExitButtonFadesOutAndQuitsInTheSameCall) {
  auto* exitObj = GameObject::Create("ExitConfirmPanel");
  auto* exitGroup = exitObj->AddComponent<engine::CanvasGroup>();
  exitObj->SetActive(false);
  auto* exit = exitObj->AddComponent<ExitConfirmPanel>();
  // ExitConfirmPanel holds the objects that carry the fades, not the transition components, and
  // starts them by operation name.
  exit->fadeInObj = MakeFade(exitObj, "FadeIn", 1)->gameObject();
  exit->fadeOutObj = MakeFade(exitObj, "FadeOut", 0)->gameObject();
  exit->exitButton = GameObject::Create("Exit", &exitObj->transform())->AddComponent<engine::Button>();
  exitObj->SetActive(true);
  // Starting from 0 makes the later value of 1 proof that Show began the opening fade.
  exitGroup->alpha = 0;
  run->Step(1);
  exit->Show();
  run->StepSeconds(0.2f);
  EXPECT_EQ(exitGroup->alpha, 1.f);
  // Nothing is stepped between the click and the check, so the quit cannot have waited for the
  // closing fade.
  exit->exitButton->Click();
  EXPECT_TRUE(run->platform().quitCalled);
  EXPECT_TRUE(logs.Has("QuitGame"));
}

}  // namespace

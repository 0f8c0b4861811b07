// The level grid's icons by progress and with the test switch, and the navigation rule.
#include <gtest/gtest.h>

#include <vector>

#include "UiGameFixture.h"
#include "engine/ui/RectTransform.h"
#include "ui/LevelButton.h"
#include "ui/LevelNavigation.h"
#include "ui/SelectLevelPanel.h"

using namespace game;
using engine::GameObject;

namespace {

class LevelGridTest : public uigametest::UiGameTest {
 protected:
  // The grid with the shipped level-button template; the buttons start in the frame after.
  std::vector<LevelButton*> BuildGrid() {
    auto* panelObj = GameObject::Create("SelectLevelPanel");
    auto* content = GameObject::Create("Grid", &panelObj->transform());
    // The panel is inactive while its template and container are filled in, so the grid does not
    // start with those fields unset.
    panelObj->SetActive(false);
    auto* grid = panelObj->AddComponent<SelectLevelPanel>();
    grid->LevelButtonPrefab = "UI/LevelButton";
    grid->Container = content->AddComponent<engine::RectTransform>();
    panelObj->SetActive(true);
    // The first frame starts the panel, which makes the buttons; the second starts the buttons,
    // which then have their icons and names.
    run->Step(2);
    std::vector<LevelButton*> buttons;
    // A child without a LevelButton puts a null in the list, which is why the icon test checks
    // each pointer before using it.
    for (auto& c : content->children()) buttons.push_back(c->GetComponent<LevelButton>());
    return buttons;
  }
};

struct GridCase {
  int lastCompleted;
  bool testSwitch;
  int completedUpTo;  // buttons 1..completedUpTo completed
  int playing;        // the playing button, 0: none (or every one with the switch)
};

class GridIcons : public LevelGridTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridIcons, FollowTheUnlockRule) {
  const GridCase& c = GetParam();
  GameMaster* gm = CreateGameMaster(30, c.lastCompleted);
  // Set before the grid is built, so that the switch is in place when the buttons choose their
  // icons.
  gm->checkForTest = c.testSwitch;
  std::vector<LevelButton*> buttons = BuildGrid();
  ASSERT_EQ(buttons.size(), 30u);
  for (int i = 0; i < 30; ++i) {
    LevelButton* b = buttons[static_cast<size_t>(i)];
    ASSERT_NE(b, nullptr);
    int id = i + 1;
    EXPECT_EQ(b->ID, id);
    EXPECT_EQ(b->nameText->text, std::to_string(id));
    // The order of the choices is the rule: the switch wins over progress, then comes the playing
    // button, then the completed ones, and the rest are locked. With {5, false, 5, 6}, buttons 1
    // to 5 are completed, 6 is playing and 7 to 30 are locked.
    std::string expected = c.testSwitch || id == c.playing ? b->playingIcon
                           : id <= c.completedUpTo         ? b->completedIcon
                                                           : b->lockedIcon;
    EXPECT_EQ(b->statusImage->sprite, expected) << "button " << id;
    bool locked = expected == b->lockedIcon;
    EXPECT_EQ(b->button->interactable, !locked) << "button " << id;
  }
}

// The third case has all 30 levels completed: the next would be 31, which has no button, so none
// is playing. The last has no progress at all, yet the switch gives every button the playing icon.
INSTANTIATE_TEST_SUITE_P(Progress, GridIcons,
                         ::testing::Values(GridCase{0, false, 0, 1}, GridCase{5, false, 5, 6},
                                           GridCase{30, false, 30, 0}, GridCase{0, true, 0, 0}));

TEST_F(LevelGridTest, LockedButtonsIgnoreClicksAndUnlockedOnesStartTheirLevel) {
  CreateGameMaster(30, 2);
  std::vector<LevelButton*> buttons = BuildGrid();
  // With 2 levels completed, level 3 is the one to play, so 6 is well inside the locked range. The
  // list counts from 0, hence index 5.
  buttons[5]->button->Click();  // level 6: locked
  // A frame passes before the check, so a start put off to the next frame would be caught too.
  run->Step(1);
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex, 0);
  buttons[1]->button->Click();  // level 2: completed, replayable
  // Read without a step in between: the click itself has to set the level.
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex, 2);
}

TEST_F(LevelGridTest, NoTemplateNoButtons) {
  CreateGameMaster(30);
  auto* panelObj = GameObject::Create("SelectLevelPanel");
  auto* content = GameObject::Create("Grid", &panelObj->transform());
  panelObj->SetActive(false);
  auto* grid = panelObj->AddComponent<SelectLevelPanel>();
  // LevelButtonPrefab is left unset on purpose; the panel must still start and collapse, only
  // without children.
  grid->Container = content->AddComponent<engine::RectTransform>();
  panelObj->SetActive(true);
  run->Step(1);
  EXPECT_TRUE(content->children().empty());
  EXPECT_EQ(grid->transform().localScale.x, 0.f) << "the panel starts collapsed";
}

// ---- navigation ---------------------------------------------------------------------------------

struct NavCase {
  int lastCompleted;
  int current;
  // The earlier state is part of the input because for some levels UpdateUI leaves the buttons
  // alone.
  bool prevBefore, nextBefore;  // the buttons' state before UpdateUI
  bool prev, next;
};

class NavigationRule : public uigametest::UiGameTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(NavigationRule, ShowsOnlyWhereThePlayerMayGo) {
  const NavCase& c = GetParam();
  CreateGameMaster(30, c.lastCompleted);
  LevelManager::Instance()->CurrentLevelIndex = c.current;
  auto* navObj = GameObject::Create("Navigation");
  // Inactive until the buttons and the text are wired, so that the component does not start with
  // missing fields.
  navObj->SetActive(false);
  auto* nav = navObj->AddComponent<LevelNavigation>();
  auto* prev = GameObject::Create("Prev", &navObj->transform());
  auto* next = GameObject::Create("Next", &navObj->transform());
  nav->prevLevel = prev->AddComponent<engine::Button>();
  nav->nextLevel = next->AddComponent<engine::Button>();
  nav->levelText = GameObject::Create("Text", &navObj->transform())->AddComponent<engine::Text>();
  prev->SetActive(c.prevBefore);
  next->SetActive(c.nextBefore);
  navObj->SetActive(true);
  nav->UpdateUI();
  // activeSelf is the object's own flag, the one set above, so before and after are compared like
  // for like.
  EXPECT_EQ(prev->activeSelf(), c.prev);
  EXPECT_EQ(next->activeSelf(), c.next);
  EXPECT_EQ(nav->levelText->text, "LVL " + std::to_string(c.current));
}

// With 5 levels completed, level 6 has no next, since it is not completed itself, while level 3
// has both neighbours. Level 9 lies past the one being played; its two rows start from opposite
// states and must each come out unchanged, which a fixed answer could not pass.
INSTANTIATE_TEST_SUITE_P(Table, NavigationRule,
                         ::testing::Values(NavCase{5, 6, false, true, true, false},    // the level being played
                                           NavCase{5, 3, false, false, true, true},    // a completed one
                                           NavCase{5, 1, true, false, false, true},    // the first
                                           NavCase{0, 1, true, true, false, false},    // nothing completed yet
                                           NavCase{30, 31, false, true, true, false},  // the end content
                                           NavCase{5, 9, true, false, true,
                                                   false},  // beyond (test switch): kept as they were
                                           NavCase{5, 9, false, true, false, true}));

// Only prevLevel is wired: nextLevel and levelText stay unset, so UpdateUI must also cope with
// those missing.
TEST_F(LevelGridTest, NavigationWithoutAGameMasterHidesBoth) {
  auto* navObj = GameObject::Create("Navigation");
  auto* nav = navObj->AddComponent<LevelNavigation>();
  auto* prev = GameObject::Create("Prev", &navObj->transform());
  nav->prevLevel = prev->AddComponent<engine::Button>();
  nav->UpdateUI();
  EXPECT_FALSE(prev->activeSelf());
}

}  // namespace

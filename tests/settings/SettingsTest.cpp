// The settings switches save at once; the language list and the drop-down pick, show and save a
// language; the first-start panel and the settings panel mark the saved one.
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Dropdown.h"
#include "persistence/SaverLoader.h"
#include "settings/DropLanguage.h"
#include "settings/LanguageButton.h"
#include "settings/LanguagePanelSetting.h"
#include "settings/OnOffButton.h"
#include "settings/SettingPanel.h"
#include "ui/UiGameFixture.h"

using namespace game;
using engine::GameObject;

namespace {

class SettingsTest : public uigametest::UiGameTest {
 protected:
  void SetUp() override {
    // The game master comes first, so that it already exists when the panel's components start.
    gm = CreateGameMaster(3);
    auto tpl = engine::Resources::Load("UI/SettingPanel");
    ASSERT_TRUE(tpl);
    panelObj = engine::Resources::Instantiate(*tpl);
    // One frame lets the panel's components start before a test looks at them.
    run->Step(1);
  }
  // The component sits on the first child of the object named, say, "MusicSwitch", while the
  // button that a player presses is on that object itself. A change to the template's nesting has
  // to be followed here.
  OnOffButton* Switch(const std::string& kind) {
    return Find(kind + "Switch")->children()[0]->GetComponent<OnOffButton>();
  }
  LanguageButton* Language(const std::string& code) { return Find(code)->GetComponent<LanguageButton>(); }
  GameMaster* gm = nullptr;
  GameObject* panelObj = nullptr;
};

TEST_F(SettingsTest, AFreshInstallShowsEverySwitchOn) {
  for (const char* kind : {"Music", "Sound", "Vibration"}) {
    OnOffButton* s = Switch(kind);
    ASSERT_NE(s, nullptr) << kind;
    EXPECT_TRUE(s->_enable) << kind;
    EXPECT_EQ(s->currentImage->sprite, s->onImage) << kind;
  }
}

TEST_F(SettingsTest, EachSwitchFlipsItsFlagAndSavesAtOnce) {
  struct Case {
    const char* kind;
    // A pointer to member lets one loop read the same flag both from the live setting and from a
    // copy loaded from the store.
    bool GameSetting::*flag;
  };
  // Each flag begins as true, so the first press must clear it and the second flip must set it
  // again. The flag is read from the store after both, which shows that neither state waits for a
  // later save.
  for (Case c : {Case{"Sound", &GameSetting::enableSound}, Case{"Vibration", &GameSetting::enableVibration},
                 Case{"Music", &GameSetting::enableMusic}}) {
    // pressed through the switch's own button, as a player would
    Find(std::string(c.kind) + "Switch")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(gm->gameSetting.*c.flag) << c.kind;
    EXPECT_FALSE(SaverLoader::LoadGameSetting().*c.flag) << c.kind << " saved at once";
    EXPECT_EQ(Switch(c.kind)->currentImage->sprite, Switch(c.kind)->offImage);
    // The second flip calls the handler directly, without the button.
    Switch(c.kind)->ChangeStateByClick();
    EXPECT_TRUE(SaverLoader::LoadGameSetting().*c.flag) << c.kind;
  }
}

TEST_F(SettingsTest, PickingALanguageHighlightsItsButtonsAndSurvivesARestart) {
  Find("Japanese")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(gm->gameSetting.currentLanguage, DeviceLanguage::Japanese);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Japanese");
  EXPECT_TRUE(logs.Has("Button Japanese clicked"));
  // Goes through all eight buttons, so a highlight left on an earlier language fails as surely as
  // a missing one on Japanese.
  for (const char* code :
       {"English", "Spanish", "Portuguese", "Vietnamese", "Japanese", "Korean", "Russian", "French"})
    EXPECT_EQ(Language(code)->background->color,
              std::string(code) == "Japanese" ? LanguageButton::kSelected : LanguageButton::kDeselected)
        << code;

  // After the restart only the store is read: gm and panelObj were made under the earlier engine
  // and are not used again.
  StartEngine();
  EXPECT_EQ(SaverLoader::LoadGameSetting().currentLanguage, DeviceLanguage::Japanese);
}

TEST_F(SettingsTest, OpeningThePanelMarksTheLanguageChosenInTheDropDown) {
  auto* dropObj = GameObject::Create("Drop");
  // The object stays inactive until both components are on it, so that DropLanguage does not start
  // before the drop-down it works with is there.
  dropObj->SetActive(false);
  auto* dropdown = dropObj->AddComponent<engine::Dropdown>();
  dropObj->AddComponent<DropLanguage>();
  dropObj->SetActive(true);
  run->Step(1);
  ASSERT_EQ(dropdown->options.size(), 8u);
  EXPECT_EQ(dropdown->options[0], "English");
  EXPECT_EQ(dropdown->value, 0);

  dropdown->SetValue(7);  // "Français"
  // The test calls the change handler itself after setting the value; index 7 must reach the store
  // as French.
  dropObj->GetComponent<DropLanguage>()->ChangeIndex();
  EXPECT_EQ(SaverLoader::LoadGameSetting().currentLanguage, DeviceLanguage::French);
  // The panel was built before the drop-down changed the language, so its marks must have moved
  // from English to French by the time it is shown.
  SettingPanel::Instance()->Show();
  EXPECT_EQ(Language("French")->background->color, LanguageButton::kSelected);
  EXPECT_EQ(Language("English")->background->color, LanguageButton::kDeselected);
}

TEST_F(SettingsTest, ADropDownShowsACodeOutsideItsEightAsEnglishWithoutSavingIt) {
  // German has no entry among the eight, so the drop-down falls back to index 0. Filling in that
  // value must not count as a pick, or the player's German would be replaced by English just by
  // showing the list.
  gm->gameSetting.currentLanguage = DeviceLanguage::German;
  auto* dropObj = GameObject::Create("Drop");
  dropObj->SetActive(false);
  auto* dropdown = dropObj->AddComponent<engine::Dropdown>();
  dropObj->AddComponent<DropLanguage>();
  dropObj->SetActive(true);
  run->Step(1);
  EXPECT_EQ(dropdown->value, 0);
  EXPECT_EQ(gm->gameSetting.currentLanguage, DeviceLanguage::German);
}

}  // namespace

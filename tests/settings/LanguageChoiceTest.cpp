// A language pick reaches the settings, the screen and the store, and survives a restart.
#include <gtest/gtest.h>

#include "core/GameMaster.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"
#include "engine/loc/TextTarget.h"
#include "engine/platform/HeadlessRunner.h"
#include "persistence/SaverLoader.h"
#include "settings/LanguageChoice.h"
#include "settings/LocalizationHelper.h"

using namespace engine;
using namespace game;

namespace {

class Label : public Component, public TextTarget {
 public:
  void SetText(const std::string& t) override { text = t; }
  const std::string& GetText() const override { return text; }
  std::string text;
};

class LanguageChoiceTest : public ::testing::Test {
 protected:
  LanguageChoiceTest() { Start(); }
  ~LanguageChoiceTest() override { Stop(); }
  // A run of the game: a fresh engine on the same store, a game master that has started.
  void Start() {
    run = std::make_unique<HeadlessRunner>();
    run->prefs().values = kept;
    run->engine().scenes.CreateEmptyScene("Test");
    gm = GameObject::Create("GameMaster")->AddComponent<GameMaster>();
    run->Step(1);
  }
  void Stop() {
    run->engine().Shutdown();
    kept = run->prefs().values;
    run.reset();
  }

  std::map<std::string, std::string> kept;
  std::unique_ptr<HeadlessRunner> run;
  GameMaster* gm = nullptr;
};

TEST_F(LanguageChoiceTest, APickIsShownSavedAndKept) {
  auto* obj = GameObject::Create("Play");
  auto* label = obj->AddComponent<Label>();
  obj->AddComponent<LocalizedText>()->SetKey("menu.play");
  EXPECT_EQ(label->text, "Play");

  ChooseLanguage(DeviceLanguage::Japanese);
  EXPECT_EQ(gm->gameSetting.currentLanguage, DeviceLanguage::Japanese);
  EXPECT_EQ(Localization::CurrentLanguage(), "Japanese");
  EXPECT_EQ(label->text, "プレイ");
  EXPECT_EQ(SaverLoader::LoadGameSetting().currentLanguage, DeviceLanguage::Japanese) << "saved at once";

  // The drop-down's pick goes the same way; a code without phrases of its own shows English.
  ChooseLanguage(LocalizationHelper::ConvertDropdownIndexToSystemLanguage(7));
  EXPECT_EQ(label->text, "Jouer");
  ChooseLanguage(DeviceLanguage::Chinese);
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(label->text, "Play");
  EXPECT_EQ(SaverLoader::LoadGameSetting().currentLanguage, DeviceLanguage::Chinese)
      << "the code is kept as picked";

  ChooseLanguage(DeviceLanguage::Korean);
  Stop();
  Start();  // a new world, in English until the saved language is applied
  EXPECT_EQ(gm->gameSetting.currentLanguage, DeviceLanguage::Korean);
  EXPECT_EQ(Localization::CurrentLanguage(), "Korean") << "the saved language is applied at start";
}

}  // namespace

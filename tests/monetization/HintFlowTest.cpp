// Spending hints once per level visit, the no-hint text, the counter and the hint animations.
#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "engine/base/Time.h"
#include "engine/ui/Text.h"
#include "monetization/HintButtonUI.h"
#include "monetization/HintManager.h"
#include "monetization/HintPanel.h"
#include "monetization/UIEffectController.h"

using namespace game;
using namespace monetizationtest;
using engine::GameObject;

namespace monetizationtest {
// Stores the game time of the call next to the name, so a test can count one trigger and also
// measure how long after its start it came.
void TriggerRecorder::SetTrigger(const std::string& t) { fired.emplace_back(engine::Time().time, t); }
MF_REGISTER(TriggerRecorder) {
  r.op("SetTrigger", &TriggerRecorder::SetTrigger);
  r.op("BeginTransitions", &TriggerRecorder::BeginTransitions);
}

// A test program links all its objects, so its own types can register as it starts.
[[maybe_unused]] const bool kTriggerRecorderRegistered =
    (engine::ComponentRegistry::AddTypeList(&RegisterTriggerRecorderType), true);
}  // namespace monetizationtest

namespace {

class HintFlowTest : public MonetizationTest {
 protected:
  void SetUp() override {
    gm = CreateGameMaster(3);
    auto* effects = GameObject::Create("Effects");
    animator = effects->AddComponent<TriggerRecorder>();
    effects->AddComponent<UIEffectController>();
    auto* counterObj = GameObject::Create("HintButton");
    counterText = GameObject::Create("Count", &counterObj->transform())->AddComponent<engine::Text>();
    // The button is kept inactive while its component is added and totalHint is assigned, so
    // switching it on finds the text already wired. The panel below is built in the same order for
    // the same reason.
    counterObj->SetActive(false);
    counterObj->AddComponent<HintButtonUI>()->totalHint = counterText;
    counterObj->SetActive(true);
    auto* panelObj = GameObject::Create("HintPanel");
    panelObj->SetActive(false);
    panel = panelObj->AddComponent<HintPanel>();
    panel->hintContentTransform = GameObject::Create("Content", &panelObj->transform());
    panel->noHintText = GameObject::Create("NoHint", &panelObj->transform());
    fadeIn = GameObject::Create("FadeIn")->AddComponent<TriggerRecorder>();
    panel->fadeInObj = fadeIn->gameObject();
    panelObj->SetActive(true);
    GameObject::Create("HintManager")->AddComponent<HintManager>();
    // One frame passes with the whole scene in place before any test body begins.
    run->Step(1);
  }
  // Adds each comparison as 0 or 1, so other triggers on the same animator do not count.
  int MinusHints() const {
    int n = 0;
    for (auto& [t, name] : animator->fired) n += name == "MinusHint";
    return n;
  }

  // Non-owning pointers to components in the scene, set anew by SetUp for each test.
  GameMaster* gm = nullptr;
  TriggerRecorder* animator = nullptr;
  TriggerRecorder* fadeIn = nullptr;
  engine::Text* counterText = nullptr;
  HintPanel* panel = nullptr;
};

TEST_F(HintFlowTest, OneHintPerLevelVisit) {
  // From a stock of 3, the first Show spends one hint and leaves 2. The second finds the visit
  // already paid and spends nothing, yet both begin the fade, so transitionsBegun reaches 2.
  panel->Show();
  panel->Show();
  EXPECT_EQ(gm->playerData.TotalHint, 2);
  EXPECT_EQ(MinusHints(), 1);
  EXPECT_EQ(counterText->text, "2");
  EXPECT_EQ(fadeIn->transitionsBegun, 2);

  HintManager::Instance()->ResetShowFlag();  // the level was reloaded
  panel->Show();
  EXPECT_EQ(gm->playerData.TotalHint, 1);
}

TEST_F(HintFlowTest, EmptyStockShowsTheNoHintTextUntilAVideoPays) {
  gm->playerData.TotalHint = 0;
  panel->UpdateUI();
  panel->Show();
  EXPECT_EQ(gm->playerData.TotalHint, 0);
  EXPECT_EQ(MinusHints(), 0);
  EXPECT_TRUE(panel->noHintText->activeSelf());
  EXPECT_FALSE(panel->hintContentTransform->activeSelf());

  gm->GetHintFromRewardVideo();
  EXPECT_EQ(gm->playerData.TotalHint, 1);
  EXPECT_TRUE(panel->hintContentTransform->activeSelf()) << "the content shows at once";
  EXPECT_EQ(counterText->text, "0") << "the counter refreshes 0.6 s later";
  // The counter is due 0.6 s after the reward, so 0.7 s puts the check just past it.
  run->StepSeconds(0.7f);
  EXPECT_EQ(counterText->text, "1");

  panel->Show();  // the same visit: nothing was spent yet, so this opening pays
  EXPECT_EQ(gm->playerData.TotalHint, 0);
  EXPECT_TRUE(panel->hintContentTransform->activeSelf()) << "visibility is decided when content is placed";
}

TEST_F(HintFlowTest, CounterShowsZeroWithoutAGameMaster) {
  GameObject::Destroy(gm->gameObject());
  run->Step(1);
  GameMaster::Instance = nullptr;
  // A text the counter would not show by itself here, so the "0" below proves that UpdateUI wrote
  // it.
  counterText->text = "7";
  HintButtonUI::Instance()->UpdateUI();
  EXPECT_EQ(counterText->text, "0");
}

TEST_F(HintFlowTest, TapGuideFiresAtTwoAndThreeSeconds) {
  float start = engine::Time().time;
  UIEffectController::Instance()->ShowTapHintGuide();
  // Four seconds run well past both expected triggers, so an extra one in that time would break
  // the count below.
  run->StepSeconds(4);
  std::vector<float> at;
  for (auto& [t, name] : animator->fired)
    if (name == "TapHintGuide") at.push_back(t - start);
  // An ASSERT, because the next lines index at[0] and at[1].
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], 2.f, 0.02f);  // within a frame or two
  EXPECT_NEAR(at[1], 3.f, 0.04f);
}

TEST_F(HintFlowTest, PlacedHintContentIsRefreshedHalfASecondLater) {
  // With no hints in stock a refresh must hide the content. It is forced visible first, so its
  // disappearance can only come from the delayed refresh: still shown at 0.4 s, gone at 0.6 s in
  // all.
  gm->playerData.TotalHint = 0;
  panel->hintContentTransform->SetActive(true);
  panel->SprawnHint(nullptr);
  run->StepSeconds(0.4f);
  EXPECT_TRUE(panel->hintContentTransform->activeSelf());
  run->StepSeconds(0.2f);
  EXPECT_FALSE(panel->hintContentTransform->activeSelf());
  EXPECT_TRUE(panel->noHintText->activeSelf());
}

}  // namespace
